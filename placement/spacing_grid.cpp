/*
 * Keeps points in a grid of square cells, so that a new point is compared with those in nearby
 * cells alone. The constructor settles the cell size once; after that IsClear, Prefetch and Add
 * all find their cells through ColumnOf and RowOf, so the three agree on where a point belongs.
 * IsClear records nothing and Add checks nothing: a caller that wants the spacing kept asks first
 * and then adds.
 */
#include "placement/spacing_grid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace tavrine {

namespace {

// Cells along a side of `length` for cells of `cellSize`, at least one.
double CellsAlong(double length, double cellSize) {
  return std::max(1.0, std::ceil(length / cellSize));
}

}  // namespace

SpacingGrid::SpacingGrid(const MapRange& range, double spacing, int64_t expectedPoints)
    : range_(range), spacing_(spacing), spacingSquared_(spacing * spacing) {
  const double width = static_cast<double>(range.xMax) - range.xMin;
  const double height = static_cast<double>(range.yMax) - range.yMin;
  // With 100 points expected, the floor of 1024 applies. A range 10000 by 10000 with spacing 10
  // starts at 1000 by 1000 cells and, after nine steps of 1.5, ends at 27 by 27. The spacing has
  // to be above 0, because 0 times 1.5 stays 0 and the loop would not end.
  const double cellBudget = std::max(1024.0, static_cast<double>(expectedPoints));
  cellSize_ = spacing;
  // Wider cells until they fit the budget; each step at least halves their number.
  while (CellsAlong(width, cellSize_) * CellsAlong(height, cellSize_) > cellBudget) {
    cellSize_ *= 1.5;
  }
  columns_ = static_cast<int32_t>(CellsAlong(width, cellSize_));
  rows_ = static_cast<int32_t>(CellsAlong(height, cellSize_));
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // One cell more, to start the cells on a cache line.
  block_.reset(std::calloc(cells + 1, sizeof(Cell)));
  if (!block_) throw std::bad_alloc();
  void* start = block_.get();
  std::size_t room = (cells + 1) * sizeof(Cell);
  // Moves `start` up to the first 64-byte boundary, for which the spare cell leaves room. block_
  // keeps the address calloc gave, the one that free needs.
  cells_ = static_cast<Cell*>(std::align(alignof(Cell), cells * sizeof(Cell), start, room));
}

// Positions beyond the range, such as x - spacing_ near an edge, fall into the edge column. The
// limits are tested on the double, before the cast, and the negated test sends a NaN to column 0
// too.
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

bool SpacingGrid::IsClearOf(const Cell& cell, double x, double y) const {
  // The count goes on rising past kPointsInCell once points overflow, so it is capped before it
  // indexes the arrays.
  const int32_t inCell = std::min(cell.count, kPointsInCell);
  for (int32_t i = 0; i < inCell; ++i) {
    const double dx = cell.x[static_cast<std::size_t>(i)] - x;
    const double dy = cell.y[static_cast<std::size_t>(i)] - y;
    // Compares squares to spare the root. A point at exactly the spacing is clear: with spacing
    // 10, offsets 6 and 8 give 36 + 64 = 100, which is not below 100.
    if (dx * dx + dy * dy < spacingSquared_) return false;
  }
  for (int32_t i = cell.overflow; i != 0; i = overflow_[static_cast<std::size_t>(i) - 1].next) {
    const OverflowPoint& other = overflow_[static_cast<std::size_t>(i) - 1];
    const double dx = other.x - x;
    const double dy = other.y - y;
    if (dx * dx + dy * dy < spacingSquared_) return false;
  }
  return true;
}

bool SpacingGrid::IsClear(double x, double y) const {
  return AllCellsNear(x, y, [this, x, y](const Cell& cell) { return IsClearOf(cell, x, y); });
}

void SpacingGrid::Prefetch(double x, double y) const {
  AllCellsNear(x, y, [](const Cell& cell) {
    __builtin_prefetch(&cell);
    return true;
  });
}

void SpacingGrid::Add(double x, double y) {
  Cell& cell = cells_[static_cast<std::size_t>(RowOf(y)) * columns_ + ColumnOf(x)];
  if (cell.count < kPointsInCell) {
    cell.x[static_cast<std::size_t>(cell.count)] = x;
    cell.y[static_cast<std::size_t>(cell.count)] = y;
  } else {
    // The new point becomes the head of the cell's chain and links to the former head. The grid's
    // first overflow point gets next 0 and the cell then holds 1, meaning index 0. Indices stay
    // valid when the vector grows, where pointers would not.
    overflow_.push_back({x, y, cell.overflow});
    cell.overflow = static_cast<int32_t>(overflow_.size());
  }
  ++cell.count;
}

}  // namespace tavrine
