/*
 * Walks the interface tree depth first and reports its graphics together with everything their
 * ancestors decide. Walk starts one traversal for each enabled root canvas, and Visit recurses
 * through the children, passing inherited state down by copy and a shared context by reference.
 * Stamp condenses the inputs of such a walk into one number, so a caller can keep an earlier
 * result while the number stays equal. PointInQuad tests a point against corners such as the
 * screenCorners a visit carries.
 */
#include "platform/widgets/UIGraph.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"

namespace platform {
namespace {

// State handed from parent to child. Visit changes its own copy, so a group, mask or canvas
// affects its subtree and never its siblings.
struct Inherited {
    Matrix4x4 world;
    Rect parentRect;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
    const Canvas* sortingCanvas = nullptr;
    UISortKey key;
};

// Shared by all visits under one root canvas. The depth counter starts at 0 for each root, so
// depths are comparable only under the same root; across roots the sort key decides.
struct WalkContext {
    const std::function<void(const GraphicVisit&)>& visit;
    Canvas* root;
    Camera* camera;
    int rootIndex;
    int overlay;
    bool raycastOnly;
    int depth = 0;
};

Vector2 ToScreen(const Camera* cam, Vector3 w) {
    // With no camera, world x and y are taken directly as screen pixels.
    if (!cam) return {w.x, w.y};
    Vector3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
}

// Gives the upright box around the four transformed corners. A rotated rectangle therefore yields
// a larger box: a 100 by 100 square turned by 45 degrees gives one about 141 wide.
Rect ScreenBounds(const WalkContext& ctx, const Matrix4x4& m, const Rect& r) {
    Vector3 c[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 s = ToScreen(ctx.camera, m.MultiplyPoint(c[i]));
        if (i == 0) {
            x0 = x1 = s.x;
            y0 = y1 = s.y;
        } else {
            x0 = std::min(x0, s.x);
            x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y);
            y1 = std::max(y1, s.y);
        }
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one instead of a negative size: x ranges 0 to 10
    // and 20 to 30 give x0 = 20 and x1 = 20, so the width is 0.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void Visit(WalkContext& ctx, Transform* t, RectTransform* rt, const Inherited& in, bool isRoot) {
    GameObject* go = t->gameObject();
    // Returning here drops the whole subtree, not just this object.
    if (!go->activeInHierarchy() || go->IsDestroyed()) return;
    Inherited st = in;
    // The root may itself sit under other objects, so it takes its full world matrix; below it
    // each matrix is built from the parent's, without climbing the hierarchy again.
    st.world = isRoot ? t->localToWorldMatrix()
                      : in.world * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    Rect rect = rt ? rt->RectIn(in.parentRect) : Rect{};
    // Numbers are taken in pre-order, so a parent has a lower depth than its children and an
    // earlier sibling a lower one than a later sibling.
    int depth = ctx.depth++;
    static const UINodeComponents kNone;
    const UINodeComponents& ui = rt ? rt->uiComponents() : kNone;

    // A disabled canvas hides everything below it. A nested canvas without overrideSorting changes
    // nothing, and its graphics stay with the sorting canvas above.
    if (ui.canvas && !ui.canvas->IsDestroyed()) {
        if (!ui.canvas->enabled()) return;
        if (isRoot || ui.canvas->overrideSorting()) {
            st.sortingCanvas = ui.canvas;
            // The depth as last part of the key separates nested canvases with equal sorting
            // orders; the root has depth 0 and so comes before them.
            st.key = {ctx.overlay, ui.canvas->sortingOrder(), ctx.rootIndex, depth};
        }
    }
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its parents
    // starts over with its own values, here 0.5. A disabled group has no effect.
    if (ui.group && !ui.group->IsDestroyed() && ui.group->enabled()) {
        const CanvasGroup* g = ui.group;
        if (g->ignoreParentGroups()) {
            st.alpha = g->alpha();
            st.interactable = g->interactable();
            st.blocks = g->blocksRaycasts();
        } else {
            st.alpha *= g->alpha();
            st.interactable = st.interactable && g->interactable();
            st.blocks = st.blocks && g->blocksRaycasts();
        }
    }
    // This filters the report only. The walk goes on to the children, which may take the pointer
    // even when this object does not.
    bool wanted = !ctx.raycastOnly || (st.blocks && ui.graphic && ui.graphic->raycastTarget());
    if (wanted && ui.graphic && !ui.graphic->IsDestroyed() && ui.graphic->enabled()) {
        GraphicVisit v;
        v.graphic = ui.graphic;
        v.rect = rt;
        v.gameObject = go;
        v.rootCanvas = ctx.root;
        v.sortingCanvas = st.sortingCanvas;
        v.camera = ctx.camera;
        v.key = st.key;
        v.depth = depth;
        v.groupAlpha = st.alpha;
        v.interactable = st.interactable;
        v.blocksRaycasts = st.blocks;
        v.clipped = st.clipped;
        v.clipRect = st.clip;
        v.localRect = rect;
        v.localToWorld = st.world;
        Vector3 c[4] = {{rect.xMin(), rect.yMin(), 0},
                        {rect.xMin(), rect.yMax(), 0},
                        {rect.xMax(), rect.yMax(), 0},
                        {rect.xMax(), rect.yMin(), 0}};
        for (int i = 0; i < 4; ++i) {
            v.worldCorners[i] = st.world.MultiplyPoint(c[i]);
            v.screenCorners[i] = ToScreen(ctx.camera, v.worldCorners[i]);
        }
        // The visit comes before this object's own mask is applied, so a mask's graphic is clipped
        // by the masks above it but not by itself.
        ctx.visit(v);
    }
    Rect clipHere;
    bool clips = false;
    // When an object has both kinds enabled, the rect mask wins and the other is not looked at.
    if (ui.rectMask && !ui.rectMask->IsDestroyed() && ui.rectMask->enabled()) {
        clipHere = ScreenBounds(ctx, st.world, ui.rectMask->ClipRect());
        clips = true;
    } else if (ui.mask && !ui.mask->IsDestroyed() && ui.mask->enabled()) {
        clipHere = ScreenBounds(ctx, st.world, rect);
        clips = true;
    }
    if (clips) {
        // Nested masks can only narrow the clip; the first one on the way down sets it.
        st.clip = st.clipped ? Intersect(st.clip, clipHere) : clipHere;
        st.clipped = true;
    }
    st.parentRect = rect;
    if (rt) {
        // Objects with a rectangle list their children with the rectangles already paired; for
        // others each child's has to be looked up.
        for (const auto& child : rt->children()) Visit(ctx, child.transform, child.rect, st, false);
    } else {
        for (Transform* child : t->children()) Visit(ctx, child, RectTransform::Of(child), st, false);
    }
}

}  // namespace

void UIGraph::Walk(const std::function<void(const GraphicVisit&)>& visit, bool raycastTargetsOnly) {
    int rootIndex = 0;
    for (Canvas* root : Canvas::RootCanvases()) {
        // Disabled canvases use up an index too, so a root's index does not shift when another is
        // switched off.
        int index = rootIndex++;
        if (!root->isActiveAndEnabled()) continue;
        WalkContext ctx{
            visit, root, root->eventCamera(), index, root->IsOverlay() ? 1 : 0, raycastTargetsOnly};
        Inherited in;
        in.sortingCanvas = root;
        Visit(ctx, root->transform(), RectTransform::Of(root->gameObject()), in, true);
    }
}

uint64_t UIGraph::Stamp() {
    // FNV-1a over the counters and what each root canvas maps to the screen through.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    auto mixFloat = [&mix](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    // The two counters cover changes to interface objects and to transforms. Cameras are mixed in
    // by value below.
    mix(s_changes);
    mix(Transform::ChangeCount());
    for (const Canvas* c : Canvas::AllCanvases()) {
        if (c->IsDestroyed() || !c->gameObject() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The addresses tell which canvases and cameras take part and in what order, so the stamp
        // has meaning only within the running process.
        mix(reinterpret_cast<uintptr_t>(c));
        const Camera* cam = c->eventCamera();
        mix(reinterpret_cast<uintptr_t>(cam));
        // A canvas without a camera has no projection or pixel rectangle to add.
        if (!cam) continue;
        Matrix4x4 p = cam->projectionMatrix();
        for (auto& column : p.m)
            for (float f : column) mixFloat(f);
        Rect r = cam->pixelRect();
        for (float f : {r.x, r.y, r.width, r.height}) mixFloat(f);
    }
    return h;
}

// The sign of each cross product tells on which side of an edge the point lies; inside, all signs
// agree. For the unit square from (0,0) by (0,1) and (1,1) to (1,0), the point (0.5,0.5) gives
// -0.5 four times, while (2,0.5) gives -2 on the first edge and 1 on the third, so it is outside.
bool UIGraph::PointInQuad(const Vector2 q[4], Vector2 p) {
    bool anyPositive = false, anyNegative = false;
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        area += a.x * b.y - b.x * a.y;
        // Values within the tolerance count for neither side, so a point on an edge is inside.
        if (cross > 1e-4f) anyPositive = true;
        if (cross < -1e-4f) anyNegative = true;
    }
    // The sum is twice the signed area. A quad collapsed to one point gives only zero cross
    // products and would otherwise contain every point.
    if (std::abs(area) < 1e-8f) return false;
    return !(anyPositive && anyNegative);
}

}  // namespace platform
