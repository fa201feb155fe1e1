#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "map/map_range.h"

namespace tavrine {

// The vehicles placed so far, for the question "is any of them closer than the spacing to this
// point?", in constant time per question: square cells at least the spacing wide, so that only
// the cells under the square of the spacing around a point (two by two of them at most once the
// cells are twice the spacing wide, three by three at most) can hold one too near. The cells
// are kept at about one per expected point or fewer, however small the spacing, so memory stays
// proportional to the vehicle count (64 bytes a vehicle) and small for a wide spacing. Each cell
// keeps its first points in itself, one cache line, so a question mostly reads a few lines.
class SpacingGrid {
 public:
  SpacingGrid(const MapRange& range, double spacing, int64_t expectedPoints);

  // True when no point added so far lies closer than the spacing to (x, y).
  bool IsClear(double x, double y) const;
  // Starts reading the cells that IsClear(x, y) will read, so that work done meanwhile hides the
  // wait for memory: a grid of a million vehicles lies far outside every cache.
  void Prefetch(double x, double y) const;
  void Add(double x, double y);

 private:
  static constexpr int32_t kPointsInCell = 3;
  struct alignas(64) Cell {
    std::array<double, kPointsInCell> x{};
    std::array<double, kPointsInCell> y{};
    int32_t count = 0;
    // The cell's further points: one past the first's index in overflow_; 0 for none, so that
    // a cell of zero bytes is an empty cell.
    int32_t overflow = 0;
  };
  struct FreeCells {
    void operator()(void* block) const { std::free(block); }
  };
  struct OverflowPoint {
    double x;
    double y;
    int32_t next;  // as Cell::overflow: one past the next point's index, 0 at the end
  };

  int32_t ColumnOf(double x) const;
  int32_t RowOf(double y) const;
  bool IsClearOf(const Cell& cell, double x, double y) const;
  // Calls visit(cell) for each cell under the square of the spacing around (x, y), row by row,
  // until it returns false; returns whether every call returned true.
  template <typename Visit>
  bool AllCellsNear(double x, double y, Visit visit) const {
    const int32_t lastRow = RowOf(y + spacing_);
    const int32_t lastColumn = ColumnOf(x + spacing_);
    const int32_t firstColumn = ColumnOf(x - spacing_);
    for (int32_t r = RowOf(y - spacing_); r <= lastRow; ++r) {
      for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        if (!visit(cells_[static_cast<std::size_t>(r) * columns_ + c])) return false;
      }
    }
    return true;
  }

  MapRange range_;
  double spacing_;
  double spacingSquared_;
  double cellSize_;
  int32_t columns_;
  int32_t rows_;
  // Zeroed by the system as it is first touched: the cells of ground where no vehicle stands
  // cost neither the time to clear them nor memory.
  std::unique_ptr<void, FreeCells> block_;
  Cell* cells_ = nullptr;
  std::vector<OverflowPoint> overflow_;
};

}  // namespace tavrine
