#pragma once
// Copies between render textures, optionally through a material pass. Nothing is drawn headless:
// each copy is recorded, with the material as it was at that moment, so the order of passes and
// the properties each one saw stay readable. The record holds the copies of the current frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"

namespace platform::Graphics {

struct BlitRecord {
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;
    std::string sourceName, destinationName;
    std::optional<Material> material;  // none for a straight copy
    int pass = -1;                     // -1: every pass of the material
};

// A null destination is the screen.
void Blit(const RenderTexture* source, RenderTexture* destination, const Material* material = nullptr,
          int pass = -1);
const std::vector<BlitRecord>& Blits();

}  // namespace platform::Graphics
