#include "placement/ground_mask.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t SquaredDistance(int32_t r, int32_t g, int32_t b, int32_t toR, int32_t toG, int32_t toB) {
  return (r - toR) * (r - toR) + (g - toG) * (g - toG) + (b - toB) * (b - toB);
}

// The cell of `value` when [low, high] is cut into `cells` equal parts, held inside them. A
// rectangle of no extent, or a point beyond it, lands in the nearest cell.
int32_t CellOf(double value, double low, double high, int32_t cells) {
  const double span = high - low;
  if (!(span > 0.0)) return 0;
  const double cell = std::floor((value - low) / span * cells);
  if (!(cell >= 0.0)) return 0;
  return cell >= cells ? cells - 1 : static_cast<int32_t>(cell);
}

}  // namespace

Ground GroundOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  if (alpha < 128) return Ground::kNowhere;
  const int32_t toLand = SquaredDistance(red, green, blue, 255, 255, 255);
  const int32_t toWater = SquaredDistance(red, green, blue, 0, 0, 255);
  const int32_t toNowhere = SquaredDistance(red, green, blue, 0, 0, 0);
  // Where two are equally near, the one that lets fewer vehicles stand wins.
  if (toNowhere <= toLand && toNowhere <= toWater) return Ground::kNowhere;
  return toWater <= toLand ? Ground::kWater : Ground::kLand;
}

double GroundShares::Share(Ground ground) const {
  const int64_t total = Total();
  if (total == 0) return 0.0;
  return static_cast<double>(pixels[static_cast<std::size_t>(ground)]) / static_cast<double>(total);
}

GroundMask::GroundMask(const RgbaImage& image, const MapRange& mapBounds)
    : width_(image.width), height_(image.height), bounds_(mapBounds) {
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  cells_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* pixel = &image.rgba[i * 4];
    cells_[i] = GroundOfColour(pixel[0], pixel[1], pixel[2], pixel[3]);
  }
}

int32_t GroundMask::ColumnOf(double x) const {
  return CellOf(x, bounds_.xMin, bounds_.xMax, width_);
}

// Rows count from the top, the north: from the largest y down.
int32_t GroundMask::RowOf(double y) const {
  return CellOf(-y, -static_cast<double>(bounds_.yMax), -static_cast<double>(bounds_.yMin),
                height_);
}

GroundShares GroundMask::SharesWithin(const MapRange& range) const {
  GroundShares shares;
  const int32_t firstColumn = ColumnOf(range.xMin);
  const int32_t lastColumn = ColumnOf(range.xMax);
  const int32_t firstRow = RowOf(range.yMax);
  const int32_t lastRow = RowOf(range.yMin);
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
      ++shares.pixels[static_cast<std::size_t>(Pixel(column, row))];
    }
  }
  return shares;
}
