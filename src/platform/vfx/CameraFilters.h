#pragma once
// Full-screen filters laid over a camera's view. Their settings are properties of the filter's own
// material, so tweens move them by name; the window draws them over what the camera drew, and
// headless each one records its pass like any image effect.
#include <memory>
#include <string_view>

#include "platform/engine/Material.h"
#include "platform/vfx/PostEffect.h"

namespace platform {

// A frame of hexagons that closes in from the screen's corners: hexagons whose centre lies farther
// from the middle than the radius (1 = a corner) are filled faintly and outlined in the border
// colour; a radius above 1.1 shows none.
class HexagonScreenFilter : public PostEffect {
public:
    static constexpr std::string_view HexagonAlpha = "_HexagonAlpha";
    static constexpr std::string_view ShapeFormula = "_ShapeFormula";
    static constexpr std::string_view Shape = "_Shape";
    static constexpr std::string_view BorderSize = "_BorderSize";
    static constexpr std::string_view BorderColor = "_BorderColor";
    static constexpr std::string_view SpotSize = "_SpotSize";
    static constexpr std::string_view Radius = "_Radius";

    HexagonScreenFilter();
    std::shared_ptr<Material> material;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

// A zoom blur about the middle of the view: the picture is smeared outwards in proportion to the
// size of the intensity; 0 leaves it sharp.
class RadialBlurFilter : public PostEffect {
public:
    static constexpr std::string_view Intensity = "_Intensity";

    RadialBlurFilter();
    std::shared_ptr<Material> material;

    void OnRenderImage(const RenderTexture& source, RenderTexture& destination) override;
};

}  // namespace platform
