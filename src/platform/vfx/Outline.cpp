/*
 * Holds the outlined renderers as weak references, so LiveRenderers can leave out destroyed ones;
 * children added later are missed until RebuildRenderers runs again.
 */
#include "platform/vfx/Outline.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/vfx/SpaceRenderingQuad.h"

namespace platform {

void Outline::RebuildRenderers() {
    // Entries the caller added by hand are dropped too.
    renderers.clear();
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        if (!r->GetComponent<SpaceRenderingQuad>()) renderers.emplace_back(r);
}

std::vector<Renderer*> Outline::LiveRenderers() const {
    std::vector<Renderer*> out;
    for (const auto& r : renderers)
        if (Renderer* live = r.Get()) out.push_back(live);
    return out;
}

}  // namespace platform
