/*
 * Keeps the settings common to rows and columns and gives derived groups two steps to call for
 * each axis, one to measure and one to place. Width and height have separate switches, so an axis
 * can be controlled, expanded or scaled without touching the other.
 */
#pragma once
// A row or a column of children with spacing: children can be sized by the group (from their
// minimum, preferred and flexible sizes) and stretched to fill spare room.
#include "platform/widgets/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetProperty(m_spacing, spacing); }
    bool childForceExpandWidth() const { return m_forceExpandWidth; }
    void SetChildForceExpandWidth(bool on) { SetProperty(m_forceExpandWidth, on); }
    bool childForceExpandHeight() const { return m_forceExpandHeight; }
    void SetChildForceExpandHeight(bool on) { SetProperty(m_forceExpandHeight, on); }
    bool childControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool on) { SetProperty(m_controlWidth, on); }
    bool childControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool on) { SetProperty(m_controlHeight, on); }
    bool childScaleWidth() const { return m_scaleWidth; }
    void SetChildScaleWidth(bool on) { SetProperty(m_scaleWidth, on); }
    bool childScaleHeight() const { return m_scaleHeight; }
    void SetChildScaleHeight(bool on) { SetProperty(m_scaleHeight, on); }
    bool reverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool on) { SetProperty(m_reverse, on); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    // Lies between neighbours along the flow; across it the spacing plays no part.
    float m_spacing = 0;
    // Gives each child a flexible share of at least 1. A child the group does not control gets a
    // larger slot, not a larger size.
    bool m_forceExpandWidth = true;
    bool m_forceExpandHeight = true;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    // When on, the child's local scale counts in the totals and in the steps between children.
    bool m_scaleWidth = false;
    bool m_scaleHeight = false;
    // Read when placing and not when measuring, since the totals do not depend on the order.
    bool m_reverse = false;
};

}  // namespace platform
