/*
 * Each filter builds its own material with neutral starting values and passes the camera's image
 * through it in a single blit.
 */
#include "platform/vfx/CameraFilters.h"

#include "platform/vfx/Graphics.h"

namespace platform {

HexagonScreenFilter::HexagonScreenFilter()
    : material(std::make_shared<Material>("CameraFilter/Hexagon", "HexagonScreenFilter")) {
    // The starting radius of 2 lies beyond the 1.1 limit given in the header, so a new filter
    // shows no hexagons.
    material->SetFloat(HexagonAlpha, 0);
    material->SetFloat(Radius, 2);
}

void HexagonScreenFilter::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Graphics::Blit(&source, &destination, material.get());
}

RadialBlurFilter::RadialBlurFilter()
    : material(std::make_shared<Material>("CameraFilter/RadialBlur", "RadialBlurFilter")) {
    material->SetFloat(Intensity, 0);
}

void RadialBlurFilter::OnRenderImage(const RenderTexture& source, RenderTexture& destination) {
    Graphics::Blit(&source, &destination, material.get());
}

}  // namespace platform
