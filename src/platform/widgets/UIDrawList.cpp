/*
 * Turns the graphics that UIGraph::Walk visits into a flat, sorted list of draw items. Collect
 * drops what would not show, copies the geometry, clipping and sort data of each visit, and then
 * sorts. LocalToScreen later maps points inside a graphic through the matrix and camera stored in
 * its item.
 */
#include "platform/widgets/UIDrawList.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/MeshGraphic.h"

namespace platform {

Vector2 UIDrawItem::LocalToScreen(Vector2 local) const {
    Vector3 w = localToWorld.MultiplyPoint(Vector3(local));
    if (!camera) return {w.x, w.y};
    Vector3 s = camera->WorldToScreenPoint(w);
    return {s.x, s.y};
}

std::vector<UIDrawItem> UIDrawList::Collect() {
    std::vector<UIDrawItem> items;
    UIGraph::Walk([&](const GraphicVisit& v) {
        if (auto* mask = v.gameObject->GetComponent<Mask>();
            mask && mask->enabled() && !mask->showMaskGraphic())
            return;
        Color c = v.graphic->DrawColor(v.groupAlpha);
        if (c.a <= 0) return;
        UIDrawItem d;
        d.graphic = v.graphic;
        // A failed cast gives null, so a backend can tell the kind of widget by which pointer is
        // set.
        d.image = dynamic_cast<const Image*>(v.graphic);
        d.label = dynamic_cast<const Label*>(v.graphic);
        d.mesh = dynamic_cast<const MeshGraphic*>(v.graphic);
        d.gameObject = v.gameObject;
        d.color = c;
        d.groupAlpha = v.groupAlpha;
        d.localRect = v.localRect;
        d.localToWorld = v.localToWorld;
        d.camera = v.camera;
        for (int i = 0; i < 4; ++i) {
            d.worldCorners[i] = v.worldCorners[i];
            d.screenCorners[i] = v.screenCorners[i];
        }
        d.clipped = v.clipped;
        d.clipRect = v.clipRect;
        d.key = v.key;
        d.depth = v.depth;
        items.push_back(std::move(d));
    });
    // The key decides first and depth breaks ties: equal keys with depths 2 and 1 draw 1 first.
    // The sort is stable, so items equal in both keep the order of the walk.
    std::stable_sort(items.begin(), items.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.depth < b.depth;
    });
    return items;
}

}  // namespace platform
