#pragma once
// The detail widget of a star node: slides in from the right edge with what is known of the node,
// offers Explore on an exposed node and the structure list with its information area on an explored
// one. It shows and hides itself by its own visibility, not through the panel's view.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class CanvasGroup;
class Dropdown;
class GameObject;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace platform
class ItemConfigStructure;
class StarNode;
class Unit;
class UIPopDescBox;
class UIStructureInfo;

// One entry of the structure list while the list is being built.
struct StructureSortSet {
    std::shared_ptr<ItemConfigStructure> ConfigLine;
    int CanBeBuilt = 0;
    int Priority = 0;
    StructureSortSet(bool canBeBuilt, int priority, std::shared_ptr<ItemConfigStructure> config)
        : ConfigLine(std::move(config)), CanBeBuilt(canBeBuilt ? 1 : 0), Priority(priority) {}
};

class UIStarNodeDetailedInfo : public BaseUI {
public:
    platform::RectTransform* Panel = nullptr;
    platform::Label* StarNodeDesc = nullptr;
    platform::Image* ElectricPowerIcon = nullptr;
    platform::Image* ElectricPowerBG = nullptr;
    platform::Label* ElectricPowerCount = nullptr;
    platform::ScrollRect* StructureScroll = nullptr;
    platform::RectTransform* StructureContent = nullptr;
    UIStructureInfo* StructureInfo = nullptr;
    platform::Button* BtnExplore = nullptr;
    platform::RectTransform* GuideBtnExplore = nullptr;
    platform::Label* BtnExploreLabel = nullptr;
    platform::Label* BtnExploreInvalidLabel = nullptr;
    platform::Dropdown* StructureTypeDropDown = nullptr;
    platform::RectTransform* AwakeEventArea = nullptr;
    platform::Image* AwakeEventIcon = nullptr;
    platform::Label* AwakeEventName = nullptr;
    platform::Label* AwakeEventDesc = nullptr;
    platform::Label* AwakeEventTips = nullptr;
    platform::Label* AwakeEventTitle = nullptr;
    platform::Label* AwakeEventTitle2 = nullptr;
    platform::Color AwakeEventTextColor = platform::Color(1.0f, 0.45f, 0.4f, 1);
    platform::Color OpportunityColor = platform::Color(0.45f, 0.9f, 1.0f, 1);
    platform::RectTransform* StructureListArea = nullptr;
    platform::RectTransform* StructureInfoArea = nullptr;
    platform::RectTransform* HeadInfoArea = nullptr;
    platform::RectTransform* StageInfoArea = nullptr;
    platform::CanvasGroup* FloatInfoCanvasGroup = nullptr;
    platform::RectTransform* GuideClickStructureIcon = nullptr;
    platform::Button* BtnBack = nullptr;
    platform::RectTransform* FloatInfoBoxLine = nullptr;
    std::vector<float> AsteroidAngles;
    platform::Image* MiracleTitleImage = nullptr;
    platform::Label* MiracleTitleText = nullptr;
    platform::Vector3 BtnBoxOutPosExplored{-210, -100, 0};
    platform::Vector3 BtnBoxInPosExplored{-210, -6, 0};
    platform::Vector3 BtnBoxOutPosExposed{0, -100, 0};
    platform::Vector3 BtnBoxInPosExposed{0, -6, 0};
    UIPopDescBox* ElectricPowerDescBox = nullptr;
    StarNode* Node = nullptr;
    Unit* MiracleModel = nullptr;
    std::vector<Unit*> OtherMiracleModels;
    UIPopDescBox* DescBox = nullptr;

    void Init(StarNode* node);
    void Show();
    void Hide();
    void Refresh();
    void RefreshNodeInfo();
    // None lists every type.
    void RefreshStructureList(const std::optional<std::vector<std::string>>& types);
    void RefreshElectricPower();
    bool RefreshAwakeEvent();
    bool RefreshOpportunity();
    void RefreshAwakeEventAndOpportunityArea();
    void CreateStarNodeModel();
    void ClearStarNodeModel();
    void ClearStructureList();
    bool IsFocusNode() const;
    std::optional<std::vector<std::string>> GetStructureTypeFromDropDown(int index) const;
    platform::Vector3 GetBtnBoxOutPos() const;
    platform::Vector3 GetBtnBoxInPos() const;
    void EnterBattleOrEvent();
    bool IsShown() const;

    void OnClickBtnExplore();
    void OnClickBtnBack() { Hide(); }
    void OnRefreshStructureList() { Refresh(); }
    void OnClickMask() { Hide(); }
    void OnStarNodeElectricPowerRefresh(StarNode* node, bool isOff);
    void OnShowGuideBuildStructure(bool isShow);
    void OnPointerEnterElectricPowerIcon();
    void OnPointerExitElectricPowerIcon();
    void OnPointerEnterBtnExplore(platform::GameObject* button);
    void OnPointerExitBtnExplore(platform::GameObject* button);
    void OnDropDownValueChanged(int index);

    // The widget's tree under the panel; returns the widget, hidden.
    static UIStarNodeDetailedInfo* Build(platform::Transform* panel);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    // The awake-event block with the tech of an awake event or of an opportunity; false for none.
    bool FillAwakeEventArea(const std::string& id, bool isAwakeEvent);
    static void ShowAwakeEventList(bool isShow);
    // The filter's options: every structure type, once.
    void FillStructureTypeDropDown();
    bool m_isDropDownFilled = false;
    bool m_isSubscribed = false;
    bool m_isVisible = false;
};
