#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled along the start axis from the start corner. The
// number of columns is fixed, derived from a fixed row count, or (flexible) as many as fit
// the width; the group reports the size its rows and columns need.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // The columns and rows the current children take at the current width.
    int ColumnCount() const;
    int RowCount() const;

    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

protected:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    size_t layoutSettings() const override;

private:
    int count() const { return static_cast<int>(rectChildren().size()); }
    int safeConstraint() const { return constraintCount < 1 ? 1 : constraintCount; }
    int FittingColumns() const;
    int FittingRows() const;
    void CellCounts(int& columns, int& rows) const;
    // Columns and rows actually used, and the cells per line of the start axis.
    void ActualCounts(int& columns, int& rows, int& perMainAxis) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
