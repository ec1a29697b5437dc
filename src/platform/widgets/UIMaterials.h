#pragma once
// The materials interface graphics are drawn with, found by the name a graphic carries
// (Graphic::material). A graphic whose material is not registered draws as it is. The window
// renderer tints a graphic by its material's main colour; the "UIHologram" shader also lays fine
// bright scan lines over it, and the "UIGrayscale" shader draws it in the luminance of its colours.
#include <string_view>

#include "platform/engine/Material.h"

namespace platform {

class UIMaterials {
public:
    static constexpr std::string_view HologramShader = "UIHologram";
    static constexpr std::string_view GrayscaleShader = "UIGrayscale";

    // Kept under the material's name; a later one of the same name replaces it.
    static void Register(const Material& material);
    static const Material* Find(std::string_view name);
    // The registered material itself, to change its properties in place; none when unknown.
    static Material* FindMutable(std::string_view name);
    static void Unregister(std::string_view name);
};

}  // namespace platform
