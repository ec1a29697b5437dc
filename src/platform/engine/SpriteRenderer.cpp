/*
 * Works out the quad a sprite covers in local space, with the pivot at the origin, and derives the
 * world bounds from that quad.
 */
#include "platform/engine/SpriteRenderer.h"

#include "platform/engine/Transform.h"

namespace platform {

Rect SpriteRenderer::localRect() const {
    if (!m_sprite) return {};
    Vector2 s = m_sprite->worldSize();
    Vector2 p = m_sprite->pivot;
    float x0 = -p.x * s.x, x1 = (1 - p.x) * s.x;
    float y0 = -p.y * s.y, y1 = (1 - p.y) * s.y;
    // Mirroring turns the picture over about the pivot, so the quad moves with it.
    if (m_flipX) {
        // A width of 2 with pivot 0.25 spans -0.5 to 1.5 and becomes -1.5 to 0.5. The ends swap so
        // that x0 stays the smaller one.
        float l = -x1;
        x1 = -x0;
        x0 = l;
    }
    if (m_flipY) {
        float b = -y1;
        y1 = -y0;
        y0 = b;
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Renderer::bounds();
    Rect r = localRect();
    Bounds local;
    local.SetMinMax({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0});
    return Bounds::Transformed(local, transform()->localToWorldMatrix());
}

}  // namespace platform
