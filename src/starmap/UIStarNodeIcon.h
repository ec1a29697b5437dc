#pragma once
// The screen icon of a star node (template "StarNodeIcon", under "PanelStarNode"): the node's face
// and its input surface on the map. It holds no game state; the node tells it what to show whenever
// its own state changes. Also the strangelet counter and the node description box type.
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"
#include "ui/UIPopDescBox.h"

namespace platform {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
}  // namespace platform
class StarNode;
class ItemConfigStructure;

class UIStarNodeIcon : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    platform::Button* Btn = nullptr;
    platform::Image* IconBG = nullptr;
    platform::Image* Icon = nullptr;
    platform::RectTransform* StageIconBG = nullptr;
    platform::Image* StageIcon = nullptr;
    platform::Image* Circle = nullptr;
    platform::Image* ElectricPowerOff = nullptr;
    platform::Label* MiracleName = nullptr;
    platform::Image* CorrectMiracleIcon = nullptr;
    platform::Image* NotCorrectMiracleIcon = nullptr;
    platform::RectTransform* AwakeEventArea = nullptr;
    platform::RectTransform* AwakeEventContent = nullptr;
    platform::Image* DangerIcon = nullptr;
    platform::Label* AwakeEventName = nullptr;
    platform::RectTransform* OpportunityArea = nullptr;
    platform::RectTransform* OpportunityContent = nullptr;
    platform::Image* OpportunityIcon = nullptr;
    platform::Label* OpportunityName = nullptr;
    platform::Image* CircleConverge = nullptr;
    platform::Image* VitalStageIcon = nullptr;
    platform::Image* VitalStageIconBG = nullptr;
    std::shared_ptr<ItemConfigStructure> ConfigLine;
    StarNode* Owner = nullptr;
    platform::SequenceHandle ConvergeSeq;
    platform::Color CircleOriginalColor = platform::Color::white();

    void Init(StarNode* node);
    void RefreshPos();
    // Puts the name where it reads as this star's and no drawn lane runs through it.
    void PlaceMiracleName();
    void Hide();
    void SetAwakeEvent(const std::string& id);
    void SetOpportunity(const std::string& id);
    void SetStructure(const std::string& id, bool isCorrect);
    void SetIcon(const std::string& sprite);
    void SetMiracleName(const std::string& name);
    void InitCircle(bool isClockwise, float rotateDuration);
    void ShowElectricPowerOff(bool isShow, const std::string& sprite, bool isBlink, float blinkPeriod);
    void ShowStageIcon(bool isShow);
    void SetStageIcon(const std::string& sprite);
    void ShowConvergeAnim(bool isShow);
    void OnBtnClick();
    virtual void OnPointerEnter();
    virtual void OnPointerExit();

    void OnPointerEnter(platform::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerExit(platform::PointerEventData&) override { OnPointerExit(); }
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool m_hasOriginalColor = false;
};

// The counter of the strangelets kept in the profile, with a hover box.
class UIStrangelet : public platform::Component,
                     public platform::IPointerEnterHandler,
                     public platform::IPointerExitHandler {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Count = nullptr;
    platform::HorizontalLayoutGroup* Content = nullptr;
    UIPopDescBox* DescBox = nullptr;

    void OnStrangeletChanged();
    virtual void OnPointerEnter(platform::PointerEventData& eventData) override;
    virtual void OnPointerExit(platform::PointerEventData& eventData) override;

    // The counter's widgets under `parent`.
    static UIStrangelet* Build(platform::Transform* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void HideBox();
};

// A description box for nodes; the generic box does all the work.
class UIStarNodeSimpleInfo : public UIPopDescBox {};
