/*
 * Builds a polygon mesh from quads around the local origin, reaching to the centre when filled or
 * forming a band when not. DrawPolygon stores the shape and requests a redraw through a short
 * timer, while Update requests one when the rectangle's size or the clamped thickness changes.
 * OnPopulateMesh then rebuilds the whole mesh from the stored fields.
 */
#include "ui/UIPolygonDrawer.h"

#include <algorithm>
#include <cmath>

#include "core/TimerManager.h"
#include "platform/engine/Object.h"
#include "platform/widgets/RectTransform.h"

using platform::Vector2;

void UIPolygonDrawer::DrawPolygon(int sideCount) {
    // One entry per corner plus the closing one: 5 sides give 6 ones. A negative count is raised
    // to 0 first, as the cast would turn it into a huge size.
    DrawPolygon(sideCount, std::vector<float>(static_cast<size_t>(std::max(sideCount, 0)) + 1, 1.0f), 0);
}

void UIPolygonDrawer::DrawPolygon(int sideCount, std::vector<float> distances) {
    DrawPolygon(sideCount, std::move(distances), 0);
}

void UIPolygonDrawer::DrawPolygon(int sideCount, std::vector<float> distances, float rotationDegrees) {
    sides = sideCount;
    VerticesDistances = std::move(distances);
    rotation = rotationDegrees;
    MarkLater();
}

void UIPolygonDrawer::MarkLater() {
    platform::Weak<UIPolygonDrawer> self(this);
    TimerManager::Instance().SetTimerAndForget(0.01f, [self] {
        if (UIPolygonDrawer* me = self.Get()) me->SetVerticesDirty();
    });
}

void UIPolygonDrawer::SetVbo(const Vector2 vertices[4], const Vector2 uvs[4]) {
    for (int i = 0; i < 4; ++i) {
        vbo[i].position = platform::Vector3(vertices[i]);
        vbo[i].color = color();
        vbo[i].uv = uvs[i];
    }
}

float UIPolygonDrawer::CurrentSize() const {
    auto* rect = platform::RectTransform::Of(gameObject());
    if (!rect) return size;
    Vector2 s = rect->size();
    return std::min(s.x, s.y);
}

void UIPolygonDrawer::Update() {
    float now = CurrentSize();
    // The band is at most half the shorter side: at size 60, a thickness of 40 becomes 30.
    float clamped = std::clamp(thickness, 0.0f, now / 2);
    if (now != size || clamped != thickness) SetVerticesDirty();
    size = now;
    thickness = clamped;
}

void UIPolygonDrawer::OnPopulateMesh(platform::VertexHelper& vh) const {
    vh.Clear();
    if (sides <= 0) return;
    std::vector<float> distances = VerticesDistances;
    // A list of the wrong length is replaced by a regular shape: three entries for 3 sides become
    // four ones.
    if (distances.size() != static_cast<size_t>(sides) + 1)
        distances.assign(static_cast<size_t>(sides) + 1, 1.0f);
    distances.back() = distances.front();
    const_cast<UIPolygonDrawer*>(this)->VerticesDistances = distances;

    auto* rect = platform::RectTransform::Of(gameObject());
    const float pivotX = rect ? rect->pivot().x : 0.5f;
    const float extent = CurrentSize();
    const float band = std::clamp(thickness, 0.0f, extent / 2);
    const platform::Color c = color();
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vector2 prevOuter{0, 0};
    Vector2 prevInner{0, 0};
    // Pass 0 makes a quad whose corners all lie on one ray, so it has no area; it serves to set
    // the previous points for pass 1.
    for (int i = 0; i <= sides; ++i) {
        float angle =
            (static_cast<float>(i) * 360.0f / static_cast<float>(sides) + rotation) * 3.14159265f / 180.0f;
        float cs = std::cos(angle);
        float sn = std::sin(angle);
        // With pivot 0.5, extent 100 and distance 1 this is -50; the minus sign puts corner 0 on
        // the left at rotation 0.
        float outer = -(pivotX * extent * distances[static_cast<size_t>(i)]);
        Vector2 outerPoint{outer * cs, outer * sn};
        Vector2 innerPoint{0, 0};
        if (!fill) {
            // A band of 5 turns that -50 into -45, nearer the centre.
            float inner = band - pivotX * extent * distances[static_cast<size_t>(i)];
            innerPoint = {inner * cs, inner * sn};
        } else {
            prevInner = {0, 0};
        }
        const Vector2 points[4] = {prevOuter, outerPoint, innerPoint, prevInner};
        platform::UIVertex quad[4];
        for (int k = 0; k < 4; ++k) quad[k] = {platform::Vector3(points[k]), c, uvs[k]};
        vh.AddUIVertexQuad(quad);
        prevOuter = outerPoint;
        prevInner = innerPoint;
    }
}
