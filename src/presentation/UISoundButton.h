#pragma once
// The sounds of a button: click, press, release, hover and leave, with the settings table's
// defaults. All play 2D.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"

class UISoundButton : public platform::Component,
                      public platform::IPointerClickHandler,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
public:
    // ConfigSFX ids. Click: "-" is silent, empty the default; press and release: "-" or empty is
    // none; not interactable: empty is the default.
    std::string CustomClickSFX;
    std::string CustomDownSFX;
    std::string CustomUpSFX;
    std::string NotInteractableSFX;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

protected:
    bool WantsFrameCalls() const override { return false; }
};
