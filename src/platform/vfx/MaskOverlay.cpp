/*
 * Writes factor into the material on each update and the mask's name just before the blit.
 */
#include "platform/vfx/MaskOverlay.h"

#include "platform/vfx/Graphics.h"

namespace platform {

void MaskOverlay::Update() {
    if (material) material->SetFloat(FactorProperty, factor);
}

void MaskOverlay::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    if (!material) {
        Graphics::Blit(&source, &destination);
        return;
    }
    // Set on each render, so swapping or clearing maskTexture takes effect at the next pass.
    material->SetTexture(MaskProperty, maskTexture ? maskTexture->name() : std::string());
    Graphics::Blit(&source, &destination, material.get());
}

}  // namespace platform
