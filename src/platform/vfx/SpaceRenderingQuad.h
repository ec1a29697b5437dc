#pragma once
// A quad that draws a space backdrop (stars, nebula, a planet's face) with a material of its own.
// Pooled objects put other effects on their renderers' materials; refreshing gives the quad's
// renderer a fresh copy of the quad's material again. Outlines leave these renderers out.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace platform {

class Renderer;

class SpaceRenderingQuad : public Component {
public:
    // The look the quad draws with; shared by every quad made from one template.
    std::shared_ptr<Material> material;

    // The renderer on the quad's object gets its own copy of the material; without either, nothing.
    void RefreshMaterial();
    Renderer* renderer() const;
    int refreshCount() const { return m_refreshCount; }

protected:
    void Awake() override { RefreshMaterial(); }
    bool WantsFrameCalls() const override { return false; }

private:
    int m_refreshCount = 0;
};

}  // namespace platform
