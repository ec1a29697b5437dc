/*
 * Lays out rows and columns with the same code: axis 0 is width, axis 1 is height, and isVertical
 * tells which of them is the flow. CalcAlongAxis gathers the children's sizes into the group's
 * totals, and SetChildrenAlongAxis reads those totals to share out the real size. The totals of an
 * axis must therefore be up to date before its children are placed. Both take child sizes from
 * GetChildSizes with the same switches, so request and placement agree.
 */
#include "platform/widgets/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"

namespace platform {
namespace {
float ScaleOf(const RectTransform* child, int axis) {
    Vector3 s = child->transform()->localScale();
    return axis == 0 ? s.x : s.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not control keeps its own size delta, which stands as both minimum
    // and preferred, so its slot does not shrink.
    if (!controlSize) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    // Raises a smaller share to 1 and keeps a larger one, so a child asking for 3 still gets three
    // times the room of one asking for none.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    RectOffset pad = padding();
    float combinedPadding = axis == 0 ? pad.horizontal() : pad.vertical();
    bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    // Starting from the padding lets an empty group still ask for its padding.
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // Across the flow only the largest child counts; along it the sizes add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = ScaleOf(child, axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, so one is taken back: three children of 50 with
    // spacing 10 give 180 - 10 = 170. Without the empty test a group with no children would fall
    // below its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps preferred from dropping below minimum, as placement interpolates between the two
    // totals.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectOfGroup();
    RectOffset pad = padding();
    float size = axis == 0 ? r.width : r.height;
    bool controlSize = axis == 0 ? m_controlWidth : m_controlHeight;
    bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    bool forceExpand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    // True across the flow: a column on axis 0 gives true, a row on axis 0 gives false.
    bool alongOtherAxis = isVertical != (axis == 1);
    // A copy, so that reversing leaves the order of the group's own list alone.
    std::vector<RectTransform*> children = rectChildren();
    if (m_reverse) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? pad.horizontal() : pad.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? ScaleOf(child, axis) : 1.0f;
            // With an inner size of 200, minimum 50 and preferred 120, a child gets 120, or the
            // full 200 if it is flexible.
            float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, scale);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its size and is shifted in its slot: slot 200, own size 80 and
                // alignment 0.5 give an offset of 60.
                float offsetInCell = (required - own) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? pad.left : pad.top;
    float itemFlexibleMultiplier = 0;
    // Spare room goes to flexible children by share: size 400, preferred total 300 and flexible
    // total 2 give 50 for each unit. If nobody is flexible, the whole block is aligned instead,
    // and its padding is taken off because the totals include it.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) - (axis == 0 ? pad.horizontal() : pad.vertical()));
        else
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far children grow from minimum to preferred: totals 100 and 300 in a size of 200
    // give 0.5. Below the total minimum it stays 0, so children keep their minimum and run over
    // the edge. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? ScaleOf(child, axis) : 1.0f;
        float childSize =
            Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            float offsetInCell = (childSize - own) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled size, so that the next child starts after the room this one takes
        // up.
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace platform
