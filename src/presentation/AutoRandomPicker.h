#pragma once
// Shows each child with a chance when its object starts, hides the others.
#include "platform/engine/Component.h"

class AutoRandomPicker : public platform::Component {
public:
    float Chance = 0.5f;

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }
};
