#pragma once
// Marks the human side's hand panel; it has no behaviour of its own.
#include "ui/BaseUI.h"

class UIPlayerHand : public BaseUI {
protected:
    bool WantsFrameCalls() const override { return false; }
};
