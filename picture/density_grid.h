#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/mark_style.h"
#include "picture/picture_subject.h"

namespace tavrine {

// How many placements fell into each cell of a fixed grid over a map rectangle, with the sum of
// their TYPE colours so that a cell can show the mix of its TYPEs. The grid's size is fixed when
// it is made (at most kCellsOnLongSide cells along the rectangle's longer side, cells square in
// map units): it never grows with the number of placements.
class DensityGrid {
 public:
  static constexpr int32_t kCellsOnLongSide = 256;

  explicit DensityGrid(const MapRange& area);

  // A point outside the area counts in the nearest edge cell.
  void Add(float x, float y, Rgb colour);

  const MapRange& Area() const { return area_; }
  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }
  // Row 0 is the northern edge, column 0 the western one.
  uint32_t CountAt(int32_t column, int32_t row) const { return At(column, row).count; }
  // The average TYPE colour of the cell's placements; black for an empty cell.
  Rgb MixedColourAt(int32_t column, int32_t row) const;
  uint32_t MaxCount() const { return maxCount_; }
  int32_t ColumnOf(float x) const;
  int32_t RowOf(float y) const;
  std::size_t HeldBytes() const { return sizeof(*this) + cells_.capacity() * sizeof(Cell); }

 private:
  struct Cell {
    uint64_t red = 0;
    uint64_t green = 0;
    uint64_t blue = 0;
    uint32_t count = 0;
  };
  const Cell& At(int32_t column, int32_t row) const {
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
  }

  MapRange area_;
  int32_t columns_ = 1;
  int32_t rows_ = 1;
  double columnsPerUnit_ = 0.0;
  double rowsPerUnit_ = 0.0;
  uint32_t maxCount_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace tavrine
