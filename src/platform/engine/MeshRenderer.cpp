/*
 * Turns the mesh's own bounds into world bounds, reading sharedMesh() because mesh() would make a
 * private copy; without a mesh the base bounds serve.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshFilter.h"

namespace platform {

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return Bounds::Transformed(filter->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

}  // namespace platform
