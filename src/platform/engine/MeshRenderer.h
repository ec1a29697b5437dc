#pragma once
// Draws the mesh of the MeshFilter on the same object with its material.
#include "platform/engine/Renderer.h"

namespace platform {

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

}  // namespace platform
