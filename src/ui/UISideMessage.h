#pragma once
// One notice of the side-message stack: an optional icon and a text that fades in, leaves when it
// is clicked, pushed out or cleared, and may open a description pop-up while hovered.
#include <string>

#include "platform/tween/TweenHandle.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class UIPopDescBox;
namespace platform {
class CanvasGroup;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class Image;
class Label;
}  // namespace platform

class UISideMessage : public BaseUI,
                      public platform::IPointerClickHandler,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
public:
    platform::HorizontalLayoutGroup* HorizontalLayoutGroup = nullptr;
    platform::ContentSizeFitter* ContentSizeFitter = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Message = nullptr;
    bool IsFadingOut = false;
    platform::TweenHandle FadeInTweener;
    UIPopDescBox* DescBox = nullptr;
    bool IsShowDescBoxWhenMouseHover = false;
    std::string HoverIcon;  // sprite path; empty for none
    std::string HoverName;
    std::string HoverDesc;
    std::string HoverCard;

    void Init(const std::string& icon, const std::string& msg, bool isShowDescBoxWhenMouseHover,
              const std::string& hoverIcon, const std::string& hoverName, const std::string& hoverDesc,
              const std::string& hoverCard);
    void FadeIn();
    void FadeOut();

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnDespawned() override;

    // Fills a fresh template object with the notice's widgets.
    static void BuildTemplate(platform::GameObject& go);

private:
    void CloseDescBox();
};
