#pragma once
// Scales how many particles a pooled effect emits for one use; the template's rates and bursts
// come back when the effect returns to its pool.
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/pool/IPoolHooks.h"

struct ParticleDensityInfo {
    float OverTimeMultiplier = 1;
    float OverDistMultiplier = 1;
    std::vector<platform::ParticleBurst> Bursts;
};

class ParticleDensity : public platform::Component, public platform::IPoolHooks {
public:
    std::unique_ptr<std::map<platform::ParticleSystem*, ParticleDensityInfo>> DensityDict;

    // Rates scale what is set now (a second call scales again); bursts always start from the stored
    // ones. A multiplier of (about) 1 changes nothing.
    void ChangeDensity(float multiplier);

    void OnDespawned() override;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }
};
