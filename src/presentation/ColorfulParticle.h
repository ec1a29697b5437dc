#pragma once
// Recolours a pooled effect's particle systems for one use; the template's start colours come back
// when the effect returns to its pool.
#include <map>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/pool/IPoolHooks.h"

class RandomColor;

class ColorfulParticle : public platform::Component, public platform::IPoolHooks {
public:
    // Filled once, from the active systems of the hierarchy, so it always holds the template's colours.
    std::unique_ptr<std::map<platform::ParticleSystem*, platform::ParticleStartColor>> ColorDict;

    void ChangeColor(platform::Color color);
    // One colour drawn from the value for every system, so the whole effect keeps one tint.
    void ChangeColor(const RandomColor& color);

    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
