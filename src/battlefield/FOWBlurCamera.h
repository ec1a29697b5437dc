#pragma once
// The blur on the fog camera's image: the blurred fog layer is the mask laid over the battle view.
// The quality option sets the iterations.
#include <memory>

#include "platform/engine/Material.h"
#include "platform/vfx/PostEffect.h"

class FOWBlurCamera : public platform::PostEffect {
public:
    std::shared_ptr<platform::Material> BlurMat;
    float BlurRadius = 1.0f;
    int downSample = 2;
    int iteration = 1;

    // Without a material the image passes through unchanged.
    void OnRenderImage(const platform::RenderTexture& source, platform::RenderTexture& destination) override;
};
