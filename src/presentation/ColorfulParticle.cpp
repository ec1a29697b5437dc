/*
 * Stores the start colours in Awake, overwrites them in ChangeColor and restores them in
 * OnDespawned, testing the map's raw pointers for life before use.
 */
#include "presentation/ColorfulParticle.h"

#include "data/cells/RandomColor.h"
#include "platform/engine/GameObject.h"

void ColorfulParticle::Awake() {
    if (ColorDict) return;
    ColorDict = std::make_unique<std::map<platform::ParticleSystem*, platform::ParticleStartColor>>();
    for (platform::ParticleSystem* system : gameObject()->GetComponentsInChildren<platform::ParticleSystem>())
        (*ColorDict)[system] = system->startColor;
}

void ColorfulParticle::ChangeColor(platform::Color color) {
    if (!ColorDict) return;
    // The stored value stays untouched here, so several recolourings in one use still end at the
    // template's colour.
    for (auto& [system, stored] : *ColorDict)
        if (platform::IsAlive(system)) system->startColor = color;
}

void ColorfulParticle::ChangeColor(const RandomColor& color) {
    ChangeColor(color.GetValue());
}

void ColorfulParticle::OnDespawned() {
    if (!ColorDict) return;
    for (auto& [system, stored] : *ColorDict)
        if (platform::IsAlive(system)) system->startColor = stored;
}
