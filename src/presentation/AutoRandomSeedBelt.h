#pragma once
// Lays the asteroid belt on its object out anew each time it is switched on.
#include "platform/engine/Component.h"

class AutoRandomSeedBelt : public platform::Component {
protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};
