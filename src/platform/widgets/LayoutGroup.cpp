/*
 * Shared groundwork for groups that arrange children. The horizontal input pass collects the
 * children taking part, a derived group reports its totals through SetLayoutInputForAxis, and the
 * placing helpers then turn distances from the top-left corner into anchors, sizes and anchored
 * positions. Property changes, resizes and enabling queue a rebuild through SetDirty. Changes
 * among the children are found by comparing a hash of them with the stored one.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasUpdate.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

// Registration hands out a raw pointer to this group, so the destructor has to withdraw it.
LayoutGroup::LayoutGroup() {
    CanvasUpdate::RegisterLayoutGroup(this);
}
LayoutGroup::~LayoutGroup() {
    CanvasUpdate::UnregisterLayoutGroup(this);
}

void LayoutGroup::SetPadding(RectOffset padding) {
    SetProperty(m_padding, padding);
}
void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    SetProperty(m_childAlignment, alignment);
}

// The list is refilled only here, so between passes rectChildren() still shows the children found
// by the last horizontal pass.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    for (Transform* child : transform()->children()) {
        auto* r = RectTransform::Of(child);
        if (!r || !child->gameObject()->activeInHierarchy() || LayoutUtility::IsIgnoringLayout(r)) continue;
        m_rectChildren.push_back(r);
    }
}

// An inactive group queues nothing, which is why OnDisable marks the parent directly.
void LayoutGroup::SetDirty() {
    if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    // Taken before marking dirty so that the next CheckChildren does not queue the same children
    // again.
    m_signature = ChildrenSignature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The parent's layout loses this group's sizes.
    if (RectTransform* p = rectTransform()->parentRect()) LayoutRebuilder::MarkLayoutForRebuild(p);
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

uint64_t LayoutGroup::ChildrenSignature() const {
    // FNV-1a over the children taking part, in order.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    // Leaving the layout through a layout element marks it dirty itself; activity does not.
    for (Transform* child : transform()->children()) {
        // The address stands for the child's identity. Multiplying after each xor makes the order
        // count, so swapping two siblings alters the hash as well.
        mix(reinterpret_cast<uintptr_t>(child));
        mix(child->gameObject()->activeInHierarchy() ? 1 : 2);
    }
    return h;
}

void LayoutGroup::CheckChildren() {
    uint64_t s = ChildrenSignature();
    if (s == m_signature) return;
    m_signature = s;
    SetDirty();
}

Rect LayoutGroup::rectOfGroup() const {
    return rectTransform()->rect();
}

// Relies on TextAnchor listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1
// across and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, padding of 10 on each side and 100 of content, the surplus is 80, so
// centred content starts at 10 + 40 = 50. Content that is too large makes the surplus negative:
// centred, it spills over both sides, while left or top alignment keeps its start at the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    Rect r = rectOfGroup();
    float available = axis == 0 ? r.width : r.height;
    float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    if (axis == 0) {
        m_totalMin.x = totalMin;
        m_totalPreferred.x = totalPreferred;
        m_totalFlexible.x = totalFlexible;
    } else {
        m_totalMin.y = totalMin;
        m_totalPreferred.y = totalPreferred;
        m_totalFlexible.y = totalFlexible;
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

// Keeps the child's sizeDelta as its size and changes only the position and the anchors of the
// given axis.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos,
                                             float scaleFactor) const {
    if (!child) return;
    float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    // Anchored at the group's top-left so that positions count from that corner.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    if (amin != child->anchorMin() || amax != child->anchorMax()) child->SetAnchors(amin, amax);
    Vector2 p = child->anchoredPosition();
    // The anchored position is that of the pivot. For pos 10, size 40, pivot 0.5 and scale 1, x
    // becomes 10 + 20 = 30; y becomes -10 - 20 = -30, because y grows upwards while pos counts
    // down from the top.
    Vector2 pivot = child->pivot();
    if (axis == 0)
        p.x = pos + size * pivot.x * scaleFactor;
    else
        p.y = -pos - size * (1 - pivot.y) * scaleFactor;
    child->SetAnchoredPosition(p);
}

// Also sets the size, which is written unscaled; the scale enters only the pivot offset.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* child, int axis, float pos, float size,
                                             float scaleFactor) const {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    if (axis == 0) {
        amin.x = amax.x = 0;
    } else {
        amin.y = amax.y = 1;
    }
    if (amin != child->anchorMin() || amax != child->anchorMax()) child->SetAnchors(amin, amax);
    Vector2 d = child->sizeDelta();
    if (axis == 0)
        d.x = size;
    else
        d.y = size;
    if (d != child->sizeDelta()) child->SetSizeDelta(d);
    // Only this axis is replaced below, so the vertical pass keeps the x that the horizontal pass
    // set.
    Vector2 p = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    if (axis == 0)
        p.x = pos + size * pivot.x * scaleFactor;
    else
        p.y = -pos - size * (1 - pivot.y) * scaleFactor;
    child->SetAnchoredPosition(p);
}

}  // namespace platform
