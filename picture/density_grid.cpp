#include "picture/density_grid.h"

#include <algorithm>
#include <cmath>

namespace tavrine {

namespace {

// Cells along a side of `length` when the longer side is `longSide`; at least one.
int32_t CellsAlong(double length, double longSide) {
  if (!(longSide > 0.0)) return 1;
  const double cells = std::round(DensityGrid::kCellsOnLongSide * length / longSide);
  return std::clamp(static_cast<int32_t>(cells), 1, DensityGrid::kCellsOnLongSide);
}

// The cell of `offset` map units from the grid's start, clamped into 0..cells-1; a value that is
// not a number counts in the first cell.
int32_t CellIndex(double offset, double cellsPerUnit, int32_t cells) {
  const double index = offset * cellsPerUnit;
  if (!(index > 0.0)) return 0;
  if (index >= cells) return cells - 1;
  return static_cast<int32_t>(index);
}

}  // namespace

DensityGrid::DensityGrid(const MapRange& area) : area_(area) {
  const double width = std::fabs(static_cast<double>(area.xMax) - area.xMin);
  const double height = std::fabs(static_cast<double>(area.yMax) - area.yMin);
  const double longSide = std::max(width, height);
  columns_ = CellsAlong(width, longSide);
  rows_ = CellsAlong(height, longSide);
  columnsPerUnit_ = width > 0.0 ? columns_ / width : 0.0;
  rowsPerUnit_ = height > 0.0 ? rows_ / height : 0.0;
  cells_.resize(static_cast<std::size_t>(columns_) * rows_);
}

int32_t DensityGrid::ColumnOf(float x) const {
  return CellIndex(static_cast<double>(x) - std::min(area_.xMin, area_.xMax), columnsPerUnit_,
                   columns_);
}

int32_t DensityGrid::RowOf(float y) const {
  return CellIndex(std::max(area_.yMin, area_.yMax) - static_cast<double>(y), rowsPerUnit_, rows_);
}

void DensityGrid::Add(float x, float y, Rgb colour) {
  Cell& cell = cells_[static_cast<std::size_t>(RowOf(y)) * columns_ + ColumnOf(x)];
  cell.red += colour.red;
  cell.green += colour.green;
  cell.blue += colour.blue;
  ++cell.count;
  maxCount_ = std::max(maxCount_, cell.count);
}

Rgb DensityGrid::MixedColourAt(int32_t column, int32_t row) const {
  const Cell& cell = At(column, row);
  if (cell.count == 0) return {};
  return {static_cast<uint8_t>(cell.red / cell.count),
          static_cast<uint8_t>(cell.green / cell.count),
          static_cast<uint8_t>(cell.blue / cell.count)};
}

}  // namespace tavrine
