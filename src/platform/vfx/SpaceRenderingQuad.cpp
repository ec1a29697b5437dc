#include "platform/vfx/SpaceRenderingQuad.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace platform {

Renderer* SpaceRenderingQuad::renderer() const {
    return GetComponent<Renderer>();
}

void SpaceRenderingQuad::RefreshMaterial() {
    Renderer* target = renderer();
    if (!target || !material) return;
    auto fresh = std::make_shared<Material>(*material);
    target->SetSharedMaterial(std::move(fresh));
    target->material();  // its own from now on: later changes leave the template alone
    ++m_refreshCount;
}

}  // namespace platform
