#pragma once
// An image effect that lays a mask over the camera's image through a material: every frame the
// material's "_Factor" follows factor, and on rendering "_MaskTex" names the mask texture.
#include <memory>
#include <string_view>

#include "platform/engine/Material.h"
#include "platform/vfx/PostEffect.h"

namespace platform {

class MaskOverlay : public PostEffect {
public:
    static constexpr std::string_view FactorProperty = "_Factor";
    static constexpr std::string_view MaskProperty = "_MaskTex";

    std::shared_ptr<Material> material;
    RenderTexture* maskTexture = nullptr;  // not owned
    float factor = 0;

    // Without a material the image passes through unchanged.
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;

protected:
    void Update() override;
    bool WantsFrameCalls() const override { return true; }
};

}  // namespace platform
