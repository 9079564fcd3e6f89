/*
 * Arranges children in equal cells and reports the size that arrangement needs. The input steps
 * turn the child count and constraint into columns and rows, while the placing steps size the
 * cells first and position them later. In flexible mode the row count comes from the grid's
 * current width, so the vertical input step has to follow the horizontal placing. Placement counts
 * the cells afresh from the current rect instead of reusing the counts behind the reported size.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

size_t GridLayoutGroup::layoutSettings() const {
    size_t d = groupSettings();
    // Every public setting of the grid is mixed in on top of the base group's digest; one left out
    // could change without the digest showing it.
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) d = LayoutRebuilder::Mix(d, v);
    for (int v : {static_cast<int>(startCorner), static_cast<int>(startAxis), static_cast<int>(constraint), constraintCount})
        d = LayoutRebuilder::Mix(d, v);
    return d;
}

namespace {

// Rounds up, so 7 cells in lines of 3 give (7 + 2) / 3 = 3 lines. The sum is done in int, so b
// must not be INT_MAX here.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::FittingColumns() const {
    const float step = cellSize.x + spacing.x;
    // A step of zero or less cannot be divided into the width; INT_MAX then stands for no limit,
    // and callers have to allow for it.
    if (step <= 0.0f) return INT_MAX;
    const float width = rectTransform()->rect().width;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down to 2.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::FittingRows() const {
    const float step = cellSize.y + spacing.y;
    if (step <= 0.0f) return INT_MAX;
    const float height = rectTransform()->rect().height;
    return std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = count();
    int minColumns, preferredColumns;
    switch (constraint) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = safeConstraint(); break;
        case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(n, safeConstraint()); break;
        case Constraint::Flexible:
        default:
            minColumns = 1;
            // Flexible grids prefer a roughly square shape, so 10 children ask for 4 columns, yet
            // they can shrink to a single one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    const float step = cellSize.x + spacing.x;
    const float pad = static_cast<float>(padding.horizontal());
    SetLayoutInputForAxis(pad + step * minColumns - spacing.x, pad + step * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = count();
    int rows;
    switch (constraint) {
        case Constraint::FixedColumnCount: rows = CeilDiv(n, safeConstraint()); break;
        case Constraint::FixedRowCount: rows = safeConstraint(); break;
        case Constraint::Flexible:
        default: {
            const int columns = FittingColumns();
            // Unlimited columns put all children in one row; passing INT_MAX to CeilDiv would
            // overflow.
            rows = columns == INT_MAX ? (n > 0 ? 1 : 0) : CeilDiv(n, columns);
            break;
        }
    }
    const float h = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(h, h, -1.0f, 1);
}

// Gives the grid's capacity rather than its use: in flexible mode both counts ignore the number of
// children and may be INT_MAX.
void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    const int n = count();
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = safeConstraint();
            rows = std::max(1, CeilDiv(n, columns));
            break;
        case Constraint::FixedRowCount:
            rows = safeConstraint();
            columns = std::max(1, CeilDiv(n, rows));
            break;
        case Constraint::Flexible:
        default:
            columns = FittingColumns();
            rows = FittingRows();
            break;
    }
}

// Trims the capacity to what the children fill. With 5 children and room for 3 by 4 on a
// horizontal start axis, this gives 3 columns and min(4, ceil(5 / 3)) = 2 rows. perMainAxis stays
// untrimmed because it only serves to split an index into line and place. The arithmetic is 64-bit
// since a capacity may be INT_MAX, and both counts are at least 1 even without children.
void GridLayoutGroup::ActualCounts(int& columns, int& rows, int& perMainAxis) const {
    const long long n = count();
    int cx, cy;
    CellCounts(cx, cy);
    auto ceilDiv = [](long long a, long long b) { return b <= 0 ? 0LL : (a + b - 1) / b; };
    auto clamp = [](long long v, long long hi) { return static_cast<int>(std::clamp(v, 1LL, std::max(1LL, hi))); };
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cx;
        columns = clamp(cx, n);
        rows = clamp(cy, ceilDiv(n, cx));
    } else {
        perMainAxis = cy;
        rows = clamp(cy, n);
        columns = clamp(cx, ceilDiv(n, cy));
    }
}

int GridLayoutGroup::ColumnCount() const {
    int columns, rows, perMain;
    ActualCounts(columns, rows, perMain);
    return columns;
}

int GridLayoutGroup::RowCount() const {
    int columns, rows, perMain;
    ActualCounts(columns, rows, perMain);
    return rows;
}

// Sizes go on at the horizontal step so that children see their widths before heights are
// measured; positions on both axes at the vertical step, once the grid's own size is known.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAxisPlacement(0, 0.0f, cellSize.x, child->anchoredPosition().x);
            child->SetAxisPlacement(1, 1.0f, cellSize.y, child->anchoredPosition().y);
        }
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns, rows, perMainAxis;
    ActualCounts(columns, rows, perMainAxis);
    // The corner's value holds two flags: the remainder says right, the quotient says lower.
    // LowerLeft = 2 gives cornerX 0 and cornerY 1, so the Corner values must keep this numbering.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    // Only the columns and rows in use count here, so alignment moves the filled block and not the
    // whole capacity.
    const Vector2 required(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    const Rect own = rectTransform()->rect();
    const Vector2 start(GetStartOffset(0, required.x, own.width), GetStartOffset(1, required.y, own.height));
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Other corners mirror the cell index: with 3 columns, x = 0 becomes 2 and x = 1 stays.
        if (cornerX == 1) x = columns - 1 - x;
        if (cornerY == 1) y = rows - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x, 1.0f);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y, 1.0f);
    }
}

}  // namespace engine
