#include "placement/spacing_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells along a side of `length` for cells of `cellSize`, at least one.
double CellsAlong(double length, double cellSize) {
  return std::max(1.0, std::ceil(length / cellSize));
}

}  // namespace

SpacingGrid::SpacingGrid(const MapRange& range, double spacing, int64_t expectedPoints)
    : range_(range), spacingSquared_(spacing * spacing) {
  const double width = static_cast<double>(range.xMax) - range.xMin;
  const double height = static_cast<double>(range.yMax) - range.yMin;
  const double cellBudget = std::max(1024.0, 2.0 * static_cast<double>(expectedPoints));
  cellSize_ = spacing;
  // Wider cells until they fit the budget; each step at least halves their number.
  while (CellsAlong(width, cellSize_) * CellsAlong(height, cellSize_) > cellBudget) {
    cellSize_ *= 1.5;
  }
  columns_ = static_cast<int32_t>(CellsAlong(width, cellSize_));
  rows_ = static_cast<int32_t>(CellsAlong(height, cellSize_));
  firstInCell_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), -1);
  points_.reserve(static_cast<std::size_t>(std::max<int64_t>(expectedPoints, 0)));
}

int32_t SpacingGrid::ColumnOf(double x) const {
  const double column = std::floor((x - range_.xMin) / cellSize_);
  if (!(column >= 0.0)) return 0;
  return column >= columns_ ? columns_ - 1 : static_cast<int32_t>(column);
}

int32_t SpacingGrid::RowOf(double y) const {
  const double row = std::floor((y - range_.yMin) / cellSize_);
  if (!(row >= 0.0)) return 0;
  return row >= rows_ ? rows_ - 1 : static_cast<int32_t>(row);
}

bool SpacingGrid::IsClear(double x, double y) const {
  const int32_t column = ColumnOf(x);
  const int32_t row = RowOf(y);
  const int32_t lastRow = std::min(row + 1, rows_ - 1);
  const int32_t lastColumn = std::min(column + 1, columns_ - 1);
  for (int32_t r = std::max(row - 1, 0); r <= lastRow; ++r) {
    for (int32_t c = std::max(column - 1, 0); c <= lastColumn; ++c) {
      for (int32_t i = firstInCell_[static_cast<std::size_t>(r) * columns_ + c]; i != -1;
           i = points_[static_cast<std::size_t>(i)].next) {
        const Point& other = points_[static_cast<std::size_t>(i)];
        const double dx = other.x - x;
        const double dy = other.y - y;
        if (dx * dx + dy * dy < spacingSquared_) return false;
      }
    }
  }
  return true;
}

void SpacingGrid::Add(double x, double y) {
  int32_t& first = firstInCell_[static_cast<std::size_t>(RowOf(y)) * columns_ + ColumnOf(x)];
  points_.push_back({x, y, first});
  first = static_cast<int32_t>(points_.size() - 1);
}
