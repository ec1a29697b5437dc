/*
 * Resizes its own rectangle to the minimum or preferred size that LayoutUtility reports, one axis
 * at a time. Mode changes and component events only mark the layout for rebuild; the size is
 * applied through SetLayoutHorizontal and SetLayoutVertical, or at once by ForceRecompute.
 */
#include "platform/widgets/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/LayoutInterfaces.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/LayoutUtility.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (m_horizontal == mode) return;
    m_horizontal = mode;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (m_vertical == mode) return;
    m_vertical = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleAxis(int axis) {
    FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    // An unconstrained axis keeps whatever size it has.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* r = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis)
                                          : LayoutUtility::GetPreferredSize(r, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Setting an equal size is skipped, since a dimension change calls back into SetDirty and
    // would queue another rebuild.
    if ((axis == 0 ? r->rect().width : r->rect().height) != size) r->SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleAxis(0);
}
void ContentSizeFitter::SetLayoutVertical() {
    HandleAxis(1);
}

void ContentSizeFitter::ForceRecompute() {
    // Elements measure themselves on request, but groups need their inputs gathered first.
    for (auto& c : gameObject()->Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInputHorizontal();
    HandleAxis(0);
    // Vertical inputs are gathered only after the width is applied, because a height can depend on
    // it, as with wrapped text.
    for (auto& c : gameObject()->Components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) e->CalculateLayoutInputVertical();
    HandleAxis(1);
}

}  // namespace platform
