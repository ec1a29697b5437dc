#pragma once
// A small item icon with an appear effect and a looping glow: hovering names the item, clicking
// opens the items codex on it. The glow pauses while movie mode is open.
#include <memory>
#include <string>

#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ItemConfigItem;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace platform

class UIItemIconTips : public BaseUI,
                       public platform::IPointerClickHandler,
                       public platform::IPointerEnterHandler,
                       public platform::IPointerExitHandler {
public:
    platform::ParticleSystem* Loop = nullptr;
    platform::ParticleSystem* Appear = nullptr;
    platform::Image* Icon = nullptr;
    std::shared_ptr<ItemConfigItem> ConfigLine;
    bool IsLoopVFXPlayingNow = false;
    UIPopDescBox* DescBox = nullptr;

    void Init(const std::string& itemID);
    void ShowLoopVFX(bool isShow);

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;

private:
    void OnShowMovie();
    void OnHideMovie();
};
