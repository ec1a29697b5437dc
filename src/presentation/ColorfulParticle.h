#pragma once
// Recolours the particle systems of an object and its children with one tint.
#include "platform/engine/Component.h"

class RandomColor;

class ColorfulParticle : public platform::Component {
public:
    // One colour drawn from the value for every system, so the whole effect keeps one tint.
    void ChangeColor(const RandomColor& color);

protected:
    bool WantsFrameCalls() const override { return false; }
};
