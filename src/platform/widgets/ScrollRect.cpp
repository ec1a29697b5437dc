/*
 * Turns drags, wheel steps and normalised positions into moves of a content rectangle, measured in
 * the viewport's local space. The moves go through MoveContent, which converts the offset into the
 * space of the content's parent and reports a changed normalised position. The scroll position
 * itself is not stored but derived afresh from the two rectangles, so content resized from outside
 * is picked up as well. OnBeginDrag records the start points that OnDrag measures from, and
 * LateUpdate clamps while no drag is under way.
 */
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void ScrollRect::SetContent(RectTransform* content) {
    m_content = Weak<RectTransform>(content);
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    m_viewport = Weak<RectTransform>(viewport);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return rectTransform();
}

Rect ScrollRect::ViewBounds() const {
    return viewport()->rect();
}

// Boxes the four world corners in viewport space, so rotated or scaled content yields its
// axis-aligned bounds there.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = m_content.Get();
    if (!c) return {};
    Vector3 w[4];
    c->GetWorldCorners(w);
    const Transform* vt = viewport()->transform();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 l = vt->InverseTransformPoint(w[i]);
        // The first corner seeds the extremes; starting from zero would stretch the box to take in
        // the viewport's origin.
        if (i == 0) {
            x0 = x1 = l.x;
            y0 = y1 = l.y;
        } else {
            x0 = std::min(x0, l.x);
            x1 = std::max(x1, l.x);
            y0 = std::min(y0, l.y);
            y1 = std::max(y1, l.y);
        }
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!m_content) return 0;
    Rect view = ViewBounds(), content = ContentBounds();
    float vmin = axis == 0 ? view.xMin() : view.yMin(), cmin = axis == 0 ? content.xMin() : content.yMin();
    float vsize = axis == 0 ? view.width : view.height, csize = axis == 0 ? content.width : content.height;
    // Content that fits has no hidden part to divide by, so the answer is just one end or the
    // other.
    if (csize <= vsize + 0.001f) return vmin > cmin + 0.001f ? 1.0f : 0.0f;
    // With the view starting at 0 and 100 long, and content starting at -50 and 300 long, this is
    // 50 / 200 = 0.25.
    return (vmin - cmin) / (csize - vsize);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!m_content) return;
    Rect view = ViewBounds(), content = ContentBounds();
    float vmin = axis == 0 ? view.xMin() : view.yMin(), cmin = axis == 0 ? content.xMin() : content.yMin();
    float hidden = (axis == 0 ? content.width - view.width : content.height - view.height);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50
    // before the view's. Content that fits has nothing hidden and lands on the view's low edge,
    // until a clamp moves it.
    float target = vmin - value * std::max(hidden, 0.0f);
    Vector2 delta;
    (axis == 0 ? delta.x : delta.y) = target - cmin;
    MoveContent(delta);
}

// The axes move one after the other, so listeners may hear two changes, the first with only x
// updated.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(0, p.x);
    SetNormalizedPosition(1, p.y);
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* c = m_content.Get();
    if (!c || viewDelta == Vector2{}) return;
    // The delta is in the viewport's space; the content moves in its parent's.
    Vector3 world = viewport()->transform()->TransformVector(Vector3(viewDelta));
    Vector3 local = world;
    // Converted as a vector, not a point, so the parent's position does not enter the offset.
    if (Transform* p = c->transform()->parent()) local = p->InverseTransformVector(world);
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{local.x, local.y});
    Vector2 n = normalizedPosition();
    // Compared with the last reported position, so a move that leaves the normalised position
    // alone raises no event.
    if (n != m_lastNormalized) {
        m_lastNormalized = n;
        onValueChanged.Invoke(n);
    }
}

Vector2 ScrollRect::ClampOffset() const {
    Rect view = ViewBounds(), content = ContentBounds();
    Vector2 off;
    // Larger content must cover the view; smaller content sits at the left and top.
    if (m_horizontal) {
        // With the view at 0 to 100 and content at 10 to 310, a gap of 10 shows at the left and
        // the offset is -10.
        if (content.width > view.width) {
            if (content.xMin() > view.xMin())
                off.x = view.xMin() - content.xMin();
            else if (content.xMax() < view.xMax())
                off.x = view.xMax() - content.xMax();
        } else {
            off.x = view.xMin() - content.xMin();
        }
    }
    if (m_vertical) {
        if (content.height > view.height) {
            if (content.yMax() < view.yMax())
                off.y = view.yMax() - content.yMax();
            else if (content.yMin() > view.yMin())
                off.y = view.yMin() - content.yMin();
        } else {
            off.y = view.yMax() - content.yMax();
        }
    }
    // Rounding residue counts as zero; otherwise LateUpdate could nudge the content frame after
    // frame, as MoveContent skips exact zeros only.
    if (std::fabs(off.x) < 0.001f) off.x = 0;
    if (std::fabs(off.y) < 0.001f) off.y = 0;
    return off;
}

void ScrollRect::Clamp() {
    if (m_movement == MovementType::Clamped && m_content) MoveContent(ClampOffset());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !m_content) return;
    // From where the press was, so the content does not lag behind by the drag threshold.
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(eventData.pressPosition, local)) return;
    m_pointerStart = local;
    m_contentStart = ContentBounds().position();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerButton::Left || !IsActive()) return;
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(eventData.position, local)) return;
    // Measured from the start of the drag rather than step by step, so a pointer that overshot a
    // clamped edge must come back before the content follows again.
    Vector2 wanted = m_contentStart + (local - m_pointerStart);
    Vector2 now = ContentBounds().position();
    Vector2 delta = wanted - now;
    if (!m_horizontal) delta.x = 0;
    if (!m_vertical) delta.y = 0;
    MoveContent(delta);
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !m_content) return;
    Vector2 d = eventData.scrollDelta;
    // Wheel up shows what lies above, so the content moves down; a single-axis view takes either
    // wheel axis, the vertical wheel moving a horizontal view right when turned down.
    Vector2 move{-d.x * m_sensitivity, -d.y * m_sensitivity};
    // On a vertical view the stronger wheel axis wins: a delta of (3, 1) at sensitivity 20 moves
    // the content by -60 in y.
    if (m_vertical && !m_horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) move.y = -d.x * m_sensitivity;
        move.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) move.x = d.y * m_sensitivity;
        move.y = 0;
    }
    MoveContent(move);
    Clamp();
}

void ScrollRect::LateUpdate() {
    // Catches content or viewport sizes that changed without any input; during a drag OnDrag does
    // its own clamping.
    if (!m_dragging) Clamp();
}

}  // namespace platform
