#pragma once
// Keeps its object when another scene loads.
#include "platform/engine/Component.h"

class AutoDontDestroy : public platform::Component {
protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
