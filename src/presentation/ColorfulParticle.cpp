#include "presentation/ColorfulParticle.h"

#include "data/cells/RandomColor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

void ColorfulParticle::ChangeColor(const RandomColor& color) {
    platform::Color tint = color.GetValue();
    for (platform::ParticleSystem* system : gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
        system->startColor = tint;
}
