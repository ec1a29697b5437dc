#pragma once
// Base of everything a backend draws: draw ordering (sorting layer and order), the material and
// the world bounds. A shared material may serve many renderers; material() gives this renderer
// its own copy on first use, so changing it leaves the others alone.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace platform {

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    Material* sharedMaterial() const { return m_material.get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one made on first call (or a new default
    // one), which then also answers sharedMaterial().
    Material* material();
    bool hasOwnMaterial() const { return m_ownMaterial; }
    // The material object itself, to put back later as it was.
    std::shared_ptr<Material> sharedMaterialHandle() const { return m_material; }
    // A mesh with several sub-meshes draws each with its own material; the first one is the
    // material above, the rest follow in slot order.
    int materialCount() const { return (m_material ? 1 : 0) + static_cast<int>(m_moreMaterials.size()); }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // World-space box around what is drawn.
    virtual Bounds bounds() const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    std::shared_ptr<Material> m_material;
    bool m_ownMaterial = false;
    std::vector<std::shared_ptr<Material>> m_moreMaterials;
};

}  // namespace platform
