/*
 * Holds the settings of the grid and passes each change through SetProperty of the base. The four
 * overrides turn these settings into size requests and placement, and the two placement overrides
 * share SetCellsAlongAxis. Sizes come from the cell size alone; what the children ask for is not
 * read.
 */
#pragma once
// Children in a grid of equal cells, filled row by row or column by column from a chosen corner,
// with the column or row count free or fixed.
#include "platform/widgets/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: placement takes the side from value % 2 and upper or lower from value /
    // 2.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class GridAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_cellSize, size); }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_spacing, spacing); }
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_startCorner, corner); }
    GridAxis startAxis() const { return m_startAxis; }
    void SetStartAxis(GridAxis axis) { SetProperty(m_startAxis, axis); }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint c) { SetProperty(m_constraint, c); }
    int constraintCount() const { return m_constraintCount; }
    // Kept at 1 or more because the count serves as a divisor when the other dimension is worked
    // out.
    void SetConstraintCount(int count) { SetProperty(m_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing;
    Corner m_startCorner = Corner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    // Has no effect while the constraint is Flexible.
    int m_constraintCount = 2;
};

}  // namespace platform
