#pragma once

#include <cstdint>
#include <vector>

#include "vehicles/map_range.h"

// The vehicles placed so far, for the question "is any of them closer than the spacing to this
// point?", in constant time per question: square cells at least the spacing wide, so that only
// a point's own cell and its eight neighbours can hold one too near. The cells are kept at about
// two per expected point or fewer, however small the spacing, so memory stays proportional to
// the vehicle count (and small for a wide spacing).
class SpacingGrid {
 public:
  SpacingGrid(const MapRange& range, double spacing, int64_t expectedPoints);

  // True when no point added so far lies closer than the spacing to (x, y).
  bool IsClear(double x, double y) const;
  void Add(double x, double y);

 private:
  struct Point {
    double x;
    double y;
    int32_t next;  // the next point of the same cell, or -1
  };

  int32_t ColumnOf(double x) const;
  int32_t RowOf(double y) const;

  MapRange range_;
  double spacingSquared_;
  double cellSize_;
  int32_t columns_;
  int32_t rows_;
  std::vector<int32_t> firstInCell_;  // -1 for an empty cell
  std::vector<Point> points_;
};
