#pragma once
// How a particle system on the same object is drawn; the size cap is a fraction of the screen
// height, so one effect cannot fill the view whatever its start size says.
#include "platform/engine/Renderer.h"

namespace platform {

class ParticleSystemRenderer : public Renderer {
public:
    float maxParticleSize = 0.5f;
};

}  // namespace platform
