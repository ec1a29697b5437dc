/*
 * Pointer enter and exit drive the two states, and enabling restores the normal one, so a button
 * hidden while highlighted comes back plain.
 */
#pragma once
// A button that shows its highlighted form and picture while the pointer is over it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"

namespace platform {
class Image;
}

class UISelectingButton : public platform::Component,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler {
public:
    // If this or SelectingButton is null, both switches do nothing.
    platform::Image* Button = nullptr;
    platform::Image* SelectingButton = nullptr;
    platform::Image* Icon = nullptr;
    // When empty, Icon keeps its picture during the highlight.
    std::string SelectingSprite;
    std::string OriginalSprite;

    void Selecting();
    void Restore();

    void OnPointerEnter(platform::PointerEventData&) override { Selecting(); }
    void OnPointerExit(platform::PointerEventData&) override { Restore(); }

protected:
    void Awake() override;
    void OnEnable() override { Restore(); }
    bool WantsFrameCalls() const override { return false; }
};
