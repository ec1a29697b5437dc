/*
 * Takes a copy of each child particle system's rates and bursts in Awake, scales the live values
 * in ChangeDensity and writes the copy back in OnDespawned.
 */
#include "presentation/ParticleDensity.h"

#include <cmath>

#include "platform/engine/GameObject.h"

void ParticleDensity::Awake() {
    // A second Awake must not replace the stored template values with scaled ones.
    if (DensityDict) return;
    DensityDict = std::make_unique<std::map<platform::ParticleSystem*, ParticleDensityInfo>>();
    for (platform::ParticleSystem* system : gameObject()->GetComponentsInChildren<platform::ParticleSystem>())
        (*DensityDict)[system] = {system->rateOverTimeMultiplier, system->rateOverDistanceMultiplier, system->bursts};
}

void ParticleDensity::ChangeDensity(float multiplier) {
    if (!DensityDict || std::abs(multiplier - 1) < 1e-6f) return;
    for (auto& [system, stored] : *DensityDict) {
        // The map holds bare pointers, and a child system may have been destroyed since Awake.
        if (!platform::IsAlive(system)) continue;
        system->rateOverTimeMultiplier *= multiplier;
        system->rateOverDistanceMultiplier *= multiplier;
        // The cast drops the fraction: a minCount of 5 at 0.5 gives 2, and 1 gives 0. Two calls
        // with 0.5 leave the rates at a quarter but the bursts at half.
        for (size_t i = 0; i < system->bursts.size() && i < stored.Bursts.size(); ++i) {
            const platform::ParticleBurst& from = stored.Bursts[i];
            system->bursts[i] = {from.time, static_cast<int>(static_cast<float>(from.minCount) * multiplier),
                                 static_cast<int>(static_cast<float>(from.maxCount) * multiplier), from.cycleCount,
                                 from.repeatInterval};
        }
    }
}

void ParticleDensity::OnDespawned() {
    if (!DensityDict) return;
    for (auto& [system, stored] : *DensityDict) {
        if (!platform::IsAlive(system)) continue;
        system->rateOverTimeMultiplier = stored.OverTimeMultiplier;
        system->rateOverDistanceMultiplier = stored.OverDistMultiplier;
        system->bursts = stored.Bursts;
    }
}
