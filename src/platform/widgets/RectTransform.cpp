/*
 * Works out a rectangle from its parent's, its anchors, pivot and size delta, and keeps the
 * Transform's local position in step. Setters first take in moves made through the Transform with
 * Sync, then change fields and write the position back through Apply. Size changes are pushed down
 * to children by ParentChanged, while rect() also checks upwards by comparing versions. UI
 * components and children are cached by version, and the last methods map between local, world and
 * screen points.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/UIBehaviour.h"
#include "platform/widgets/UIGraph.h"

namespace platform {
namespace {
// What a component can be for the layout depends on its class alone: worked out once per class, so
// an object's cache makes only the casts that succeed (a failed cast walks the whole class tree).
enum UiRole : unsigned {
    kBehaviour = 1u << 0,
    kCanvas = 1u << 1,
    kGroup = 1u << 2,
    kMask = 1u << 3,
    kRectMask = 1u << 4,
    kGraphic = 1u << 5,
    kElement = 1u << 6,
    kIgnorer = 1u << 7,
    kController = 1u << 8,
    kSelfController = 1u << 9,
    kLayoutGroup = 1u << 10,
};

// typeid on the reference gives the most derived class, so the casts run for the first component
// of a class and later ones get the stored bits.
unsigned RolesOf(Component& c) {
    static std::unordered_map<std::type_index, unsigned> known;
    auto [it, fresh] = known.try_emplace(std::type_index(typeid(c)), 0u);
    if (fresh) {
        Component* raw = &c;
        unsigned r = 0;
        if (dynamic_cast<UIBehaviour*>(raw)) r |= kBehaviour;
        if (dynamic_cast<Canvas*>(raw)) r |= kCanvas;
        if (dynamic_cast<CanvasGroup*>(raw)) r |= kGroup;
        if (dynamic_cast<Mask*>(raw)) r |= kMask;
        if (dynamic_cast<RectMask2D*>(raw)) r |= kRectMask;
        if (dynamic_cast<Graphic*>(raw)) r |= kGraphic;
        if (dynamic_cast<ILayoutElement*>(raw)) r |= kElement;
        if (dynamic_cast<ILayoutIgnorer*>(raw)) r |= kIgnorer;
        if (dynamic_cast<ILayoutController*>(raw)) r |= kController;
        if (dynamic_cast<ILayoutSelfController*>(raw)) r |= kSelfController;
        if (dynamic_cast<ILayoutGroup*>(raw)) r |= kLayoutGroup;
        it->second = r;
    }
    return it->second;
}

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::Of(const GameObject* go) {
    if (!go) return nullptr;
    // An exact type test by the type's identity: far cheaper than a dynamic cast. The class is final
    // and has an out-of-line virtual, so its type information is one object in the program.
    const std::type_info* mine = &typeid(RectTransform);
    for (auto& c : go->Components())
        if (&typeid(*c) == mine && !c->IsDestroyed()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}
RectTransform* RectTransform::Of(const Transform* t) {
    return t ? Of(t->gameObject()) : nullptr;
}
RectTransform* RectTransform::GetOrAdd(GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = Of(go)) return r;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    return Of(transform()->parent());
}

const std::vector<RectTransform::Child>& RectTransform::children() const {
    const Transform* t = transform();
    if (t->childrenVersion() != m_childrenSeen) {
        m_childrenSeen = t->childrenVersion();
        const auto& kids = t->children();
        m_children.clear();
        for (Transform* k : kids) m_children.push_back({k, Of(k)});
    } else {
        // A rectangle added to an existing child later is picked up here.
        for (Child& c : m_children)
            if (!c.rect) c.rect = Of(c.transform);
    }
    return m_children;
}

const UINodeComponents& RectTransform::uiComponents() const {
    const GameObject* go = gameObject();
    if (go->componentsVersion() == m_componentsSeen) return m_uiComponents;
    const auto& comps = go->Components();
    // Components are mostly added one by one while an object is built: those added at the end are
    // sorted in, and the cache is made anew only when the list lost one or holds a destroyed one.
    bool appended = m_componentsSeen != ~0u && go->componentsRemovals() == m_removalsSeen &&
                    m_componentsSorted <= comps.size();
    // With three components sorted and two more added, sorting resumes at index 3. A destroyed one
    // among the first three forces a full rebuild, since the cache holds raw pointers to it.
    for (std::size_t i = 0; appended && i < m_componentsSorted; ++i) appended = !comps[i]->IsDestroyed();
    if (!appended) {
        m_uiComponents = {};
        m_componentsSorted = 0;
        m_selfControllers = 0;
    }
    m_componentsSeen = go->componentsVersion();
    m_removalsSeen = go->componentsRemovals();
    UINodeComponents& ui = m_uiComponents;
    for (std::size_t i = m_componentsSorted; i < comps.size(); ++i) {
        Component* raw = comps[i].get();
        if (raw->IsDestroyed() || raw == this || raw == transform()) continue;
        // Game components may take part in layout too, through the layout interfaces.
        const unsigned roles = RolesOf(*raw);
        if (roles & kBehaviour) ui.behaviours.push_back({raw, dynamic_cast<UIBehaviour*>(raw)});
        // In the single slots the first component of a kind wins, even when it is disabled and a
        // later one is not.
        if (!ui.canvas && (roles & kCanvas)) ui.canvas = dynamic_cast<Canvas*>(raw);
        if (!ui.group && (roles & kGroup)) ui.group = dynamic_cast<CanvasGroup*>(raw);
        if (!ui.mask && (roles & kMask)) ui.mask = dynamic_cast<Mask*>(raw);
        if (!ui.rectMask && (roles & kRectMask)) ui.rectMask = dynamic_cast<RectMask2D*>(raw);
        if (!ui.graphic && (roles & kGraphic)) ui.graphic = dynamic_cast<Graphic*>(raw);
        if (roles & kElement) ui.layoutElements.push_back({raw, dynamic_cast<ILayoutElement*>(raw)});
        if (roles & kIgnorer) ui.layoutIgnorers.push_back({raw, dynamic_cast<ILayoutIgnorer*>(raw)});
        if (roles & kController) {
            // m_selfControllers is also the next insert position: with S, G held and one
            // self-controller counted, a new self-controller T goes to index 1, giving S, T, G.
            auto* l = dynamic_cast<ILayoutController*>(raw);
            // Self-controllers first, each kind in the order the components were added.
            if (roles & kSelfController)
                ui.layoutControllers.insert(
                    ui.layoutControllers.begin() + static_cast<std::ptrdiff_t>(m_selfControllers++), {raw, l});
            else
                ui.layoutControllers.push_back({raw, l});
            if (roles & kLayoutGroup) ui.hasLayoutGroup = true;
        }
    }
    m_componentsSorted = comps.size();
    return m_uiComponents;
}

Rect RectTransform::ParentRect() const {
    // A new parent is noticed on reading, so even this const call may move the Transform and
    // notify behaviours through Reparented.
    if (transform()->parent() != m_rectParent) const_cast<RectTransform*>(this)->Reparented();
    if (const RectTransform* p = m_rectParentRect; p && !p->IsDestroyed()) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    if (transform()->parent() != m_rectParent) const_cast<RectTransform*>(this)->Reparented();
    const RectTransform* pr = m_rectParentRect;
    if (pr && pr->IsDestroyed()) {
        m_rectParentRect = pr = nullptr;
        m_rectValid = false;
    }
    // The parent validates its own rectangle first; its version says whether it changed since.
    Rect parent;
    if (pr) {
        // Asking the parent first runs the check up to the root, so a change high up is seen here
        // even before ParentChanged has arrived.
        parent = pr->rect();
        if (pr->m_rectVersion != m_parentVersion) m_rectValid = false;
    }
    if (!m_rectValid) {
        Rect r = RectIn(parent);
        // The version moves only when the result differs, so recomputing the same rectangle leaves
        // the children's caches valid.
        if (r != m_rectCache) ++m_rectVersion;
        m_rectCache = r;
        m_parentVersion = pr ? pr->m_rectVersion : 0;
        m_rectValid = true;
    }
    return m_rectCache;
}

void RectTransform::Reparented() {
    // Must be recorded before Apply, which reads ParentRect: with the old parent still stored,
    // that call would enter Reparented again without end.
    m_rectParent = transform()->parent();
    m_rectParentRect = Of(m_rectParent);
    m_rectValid = false;
    Apply();
    Vector2 size = rect().size();
    if (size == m_lastSize) return;
    m_lastSize = size;
    UIGraph::Touch();
    NotifyDimensionsChanged();
    for (const Child& c : children())
        if (c.rect) c.rect->ParentChanged();
}

// The pivot is the origin, so the lower-left corner lies at minus size times pivot. In a parent
// 800 wide with anchors 0 and 1, a size delta of -20 gives width 780, and pivot 0.5 puts x at
// -390.
Rect RectTransform::RectIn(const Rect& pr) const {
    Vector2 span{pr.width * (m_anchorMax.x - m_anchorMin.x), pr.height * (m_anchorMax.y - m_anchorMin.y)};
    Vector2 size = span + m_sizeDelta;
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

// The point at the pivot's fraction between the anchors, in the parent's local space. For a parent
// from -400 to 400 with anchors 0.25 and 0.75, pivot 0.5 gives 0 and pivot 0 gives -200.
Vector2 RectTransform::ReferencePoint(const Rect& pr) const {
    Vector2 lo{pr.x + pr.width * m_anchorMin.x, pr.y + pr.height * m_anchorMin.y};
    Vector2 hi{pr.x + pr.width * m_anchorMax.x, pr.y + pr.height * m_anchorMax.y};
    return Lerp2(lo, hi, m_pivot);
}

// Turns moves made through the Transform into anchored position: last written at x 10 and now
// found at 15, it grows by 5. Anchors and pivot must still hold their old values, as the reference
// point comes from them.
void RectTransform::Sync() const {
    const Transform* t = transform();
    Vector3 lp = t->localPosition();
    Vector2 local{lp.x, lp.y};
    const Transform* parent = t->parent();
    // An unchanged local position under a new parent leaves the anchored position alone; Apply
    // then moves the object to suit that parent.
    if (!m_synced) {
        // First use: adopt where the Transform already is.
        m_anchoredPosition = local - ReferencePoint(ParentRect());
        m_synced = true;
    } else if (parent != m_writtenParent) {
        // Reparented: a move that kept the world position changed the local one.
        if (local != m_written) m_anchoredPosition = local - ReferencePoint(ParentRect());
    } else if (local != m_written) {
        m_anchoredPosition += local - m_written;
    }
    m_written = local;
    m_writtenParent = parent;
}

void RectTransform::Apply() {
    // This makes m_written the Transform's present position, so the comparison below is with where
    // the object really stands and an equal position is not written again.
    Sync();
    Vector2 p = ReferencePoint(ParentRect()) + m_anchoredPosition;
    if (p != m_written) {
        Transform* t = transform();
        Vector3 lp = t->localPosition();
        t->SetLocalPosition({p.x, p.y, lp.z});
        m_written = p;
    }
}

void RectTransform::NotifyDimensionsChanged() {
    // Copy: a handler may add components.
    auto behaviours = uiComponents().behaviours;
    // live() is tested before each call because an earlier handler may have disabled or destroyed
    // a later behaviour.
    for (auto& b : behaviours)
        if (b.live()) b.item->OnRectTransformDimensionsChange();
}

// Takes the rectangle as it was before the fields changed. All of it is compared, not just the
// size, because a new pivot shifts x and y at equal size and so moves the children's reference
// points.
void RectTransform::Changed(const Rect& before) {
    m_rectValid = false;
    Apply();
    Rect after = rect();
    m_lastSize = after.size();
    if (after == before) return;
    UIGraph::Touch();
    NotifyDimensionsChanged();
    for (const Child& c : children())
        if (c.rect) c.rect->ParentChanged();
}

void RectTransform::ParentChanged() {
    m_rectValid = false;
    Apply();
    Vector2 size = rect().size();
    if (size == m_lastSize) return;
    m_lastSize = size;
    UIGraph::Touch();
    NotifyDimensionsChanged();
    for (const Child& c : children())
        if (c.rect) c.rect->ParentChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, m_anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(m_anchorMin, v);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Sync comes before the anchors change, or a move not yet taken in would be measured against
    // the new ones.
    Sync();
    Rect before = rect();
    m_anchorMin = min;
    m_anchorMax = max;
    Changed(before);
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    Rect before = rect();
    m_pivot = v;
    Changed(before);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}
void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Without this, the Sync inside Apply would replace p on first use, or add to it a move not
    // yet taken in. The size stays the same, so no behaviour is notified.
    Sync();
    m_anchoredPosition = p;
    Apply();
}
Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return {p.x, p.y, transform()->localPosition().z};
}
void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    Transform* t = transform();
    Vector3 lp = t->localPosition();
    t->SetLocalPosition({lp.x, lp.y, p.z});
    SetAnchoredPosition({p.x, p.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    Rect before = rect();
    m_sizeDelta = v;
    Changed(before);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}
// Moves the lower-left corner and leaves the upper-right one. With size delta 100, pivot 0.5 and
// anchored position 0, the offsets are -50 and 50; setting -30 gives size delta 80 and anchored
// position 10, so they become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Sync();
    Rect before = rect();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2::one() - m_pivot);
    Changed(before);
}
// From the same start, setting 70 gives size delta 120 and anchored position 10, with the
// lower-left offset still -50.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Sync();
    Rect before = rect();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    Changed(before);
}

// Solves RectIn for the size delta: width 780 in a parent 800 wide with anchors 0 and 1 needs -20.
// With the anchors apart, the size holds only until the parent's changes.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    Vector2 d = m_sizeDelta;
    if (axis == Axis::Horizontal)
        d.x = size - pr.width * (m_anchorMax.x - m_anchorMin.x);
    else
        d.y = size - pr.height * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(d);
}

// Both axes go through one SetSizeDelta, so behaviours hear of one change, not two.
void RectTransform::SetSize(Vector2 size) {
    Rect pr = ParentRect();
    SetSizeDelta({size.x - pr.width * (m_anchorMax.x - m_anchorMin.x),
                  size.y - pr.height * (m_anchorMax.y - m_anchorMin.y)});
}

// Puts both anchors of one axis on the edge and leaves the other axis alone. For inset 10, size 50
// and pivot 0.5, Left gives 10 + 25 = 35 and Right gives -10 - 25 = -35.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Sync();
    Rect before = rect();
    Vector2 p = m_anchoredPosition;
    if (axis == 0) {
        m_anchorMin.x = m_anchorMax.x = anchor;
        m_sizeDelta.x = size;
        p.x = end ? -inset - size * (1 - m_pivot.x) : inset + size * m_pivot.x;
    } else {
        m_anchorMin.y = m_anchorMax.y = anchor;
        m_sizeDelta.y = size;
        p.y = end ? -inset - size * (1 - m_pivot.y) : inset + size * m_pivot.y;
    }
    m_anchoredPosition = p;
    Changed(before);
}

void RectTransform::StretchToParent() {
    Sync();
    Rect before = rect();
    m_anchorMin = Vector2::zero();
    m_anchorMax = Vector2::one();
    m_sizeDelta = Vector2::zero();
    m_anchoredPosition = Vector2::zero();
    Changed(before);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

Canvas* RectTransform::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

Camera* RectTransform::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

// Every corner is projected, since rotation or perspective can make any of them the extreme one.
// Without a camera, world x and y are taken as pixels.
Rect RectTransform::GetScreenRect() const {
    Vector3 w[4];
    GetWorldCorners(w);
    Camera* cam = eventCamera();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 s = cam ? cam->WorldToScreenPoint(w[i]) : w[i];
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

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const {
    return ScreenPointToLocalPoint(screenPoint, local, eventCamera());
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local, const Camera* cam) const {
    // Cast the view ray onto the rectangle's plane, then into local space.
    Vector3 origin{screenPoint.x, screenPoint.y, -1000.0f}, dir{0, 0, 1};
    if (cam) {
        Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        origin = ray.origin;
        dir = ray.direction;
    }
    const Transform* t = transform();
    Vector3 normal = t->rotation() * Vector3::back();
    Vector3 onPlane = t->position();
    float denom = Vector3::Dot(dir, normal);
    // Near zero the ray runs along the plane and the division has no usable answer; local is then
    // left untouched.
    if (std::fabs(denom) < 1e-8f) return false;
    // For an unrotated plane at z 0 and a ray from z -1000 along 0,0,1, this is -1000 / -1 = 1000,
    // which puts the hit at z 0.
    float dist = Vector3::Dot(onPlane - origin, normal) / denom;
    Vector3 hit = origin + dir * dist;
    Vector3 l = t->InverseTransformPoint(hit);
    local = {l.x, l.y};
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return ContainsScreenPoint(screenPoint, eventCamera());
}

// The test is made in local space, so rotation is accounted for. All four edges count as inside,
// so rectangles sharing an edge both contain a point on it.
bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local, camera)) return false;
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform
