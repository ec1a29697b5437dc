/*
 * Manages the shared and own material of a renderer: setters install shared ones, and material()
 * swaps the first slot for a private copy when it is not already one.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/Transform.h"

namespace platform {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    // Clearing the flag makes the next material() copy again instead of handing out the shared
    // object.
    m_ownMaterial = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_moreMaterials.clear();
    if (materials.empty()) {
        SetSharedMaterial(nullptr);
        return;
    }
    SetSharedMaterial(materials.front());
    m_moreMaterials.assign(materials.begin() + 1, materials.end());
}

Material* Renderer::material() {
    if (!m_ownMaterial) {
        // With no material set, a default one is made, so the result is never null.
        auto copy = m_material ? std::make_shared<Material>(*m_material) : std::make_shared<Material>();
        copy->SetName((m_material ? m_material->name() : std::string("Default")) + " (Copy)");
        m_material = std::move(copy);
        m_ownMaterial = true;
    }
    return m_material.get();
}

Bounds Renderer::bounds() const {
    // A point at the object's position; a renderer with extent has to override this.
    return Bounds(transform()->position(), Vector3::zero());
}

}  // namespace platform
