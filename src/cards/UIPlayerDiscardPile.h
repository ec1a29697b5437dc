#pragma once
// The human side's discard pile button ("PanelPlayerDiscard/DiscardPile") with its count text; a
// click or a right click lists the discard pile.
#include "platform/engine/Object.h"
#include "ui/BaseUI.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

class UIPlayerDiscardPile : public BaseUI {
public:
    platform::Weak<platform::Button> DiscardPileBtn;

    // Builds "DiscardPile" with "CountText" under the discard panel.
    static UIPlayerDiscardPile* Build(platform::Transform* panel);
    void OnClick();

protected:
    bool WantsFrameCalls() const override { return false; }
};
