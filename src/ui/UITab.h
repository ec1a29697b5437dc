#pragma once
// A plain marker for tab objects; it does nothing itself.
#include "platform/engine/Component.h"

class UITab : public platform::Component {
protected:
    bool WantsFrameCalls() const override { return false; }
};
