#pragma once
// Reveals the fog in a radius around a moving object; the revealing comes with the fog of war.
#include "platform/engine/Component.h"

class FOWAutoClear : public platform::Component {
public:
    bool IsActive = true;
    int Radius = 0;

protected:
    bool WantsFrameCalls() const override { return false; }
};
