/*
 * Asks for room for a grid of equal cells and then places the children in it. The horizontal steps
 * request a width and size the cells; the vertical steps request a height and set positions on
 * both axes. With a flexible constraint the height follows from the group's current width, so that
 * width must be settled before the vertical steps run.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/widgets/RectTransform.h"

namespace platform {
namespace {
// Division rounded up: 7 children by 3 gives (7 + 2) / 3 = 3 lines, and no children give 0. A
// divisor of zero or less returns a unchanged instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, m_constraintCount);
    } else {
        // One column is the least, and a nearly square grid is preferred: 10 children give
        // ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = padding().horizontal();
    float step = m_cellSize.x + m_spacing.x;
    // Each column counts one spacing, and the last one is taken back: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + step * static_cast<float>(minColumns) - m_spacing.x,
                          pad + step * static_cast<float>(preferredColumns) - m_spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, m_constraintCount);
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        float width = rectOfGroup().width;
        // Adding one spacing makes up for the last column having none: an inner width of 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from
        // turning an exact fit into 2, and a group narrower than a cell still gets one column.
        int perRow =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + m_spacing.x + 0.001f) /
                                                    (m_cellSize.x + m_spacing.x))));
        minRows = CeilDiv(n, perRow);
    }
    float space =
        padding().vertical() + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) {
        // The horizontal pass only sizes the cells; positions need both axes and come next.
        for (RectTransform* child : children) {
            // With both anchors on the upper left corner the size delta is the child's size
            // itself, whatever the size of the group.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    Rect r = rectOfGroup();
    RectOffset pad = padding();
    int cellsX = 1, cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        float sx = m_cellSize.x + m_spacing.x, sy = m_cellSize.y + m_spacing.y;
        cellsX = sx <= 0 ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - pad.horizontal() + m_spacing.x + 0.001f) / sx)));
        cellsY = sy <= 0 ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - pad.vertical() + m_spacing.y + 0.001f) / sy)));
    }
    // Relies on the order of Corner: the remainder is 1 for the right corners and the quotient is
    // 1 for the lower ones, so LowerRight = 3 gives 1 and 1.
    int cornerX = static_cast<int>(m_startCorner) % 2;
    int cornerY = static_cast<int>(m_startCorner) / 2;
    int perMain, actualX, actualY;
    if (m_startAxis == GridAxis::Horizontal) {
        perMain = cellsX;
        // Counts the columns and rows in use, so that alignment moves the occupied block: 3
        // children with room for 5 columns make a block 3 wide.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perMain)));
    } else {
        perMain = cellsY;
        // Filling by columns can leave fixed columns empty: 4 children in 3 fixed columns give 2
        // rows, so 2 columns are used.
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perMain)));
    }
    Vector2 required{
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (m_startAxis == GridAxis::Horizontal) {
            // With 3 per row, child 4 lands in column 1 of row 1.
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors within the used block, so in 3 columns child 0 goes to column 2 when starting
        // from the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                          start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(px), m_cellSize.x);
        SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                          start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(py), m_cellSize.y);
    }
}

}  // namespace platform
