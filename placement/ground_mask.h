#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "map/map_range.h"
#include "map/rgba_image.h"

// What the ground is at a point of the map.
enum class Ground : uint8_t { kNowhere = 0, kLand = 1, kWater = 2 };
inline constexpr int kGroundKinds = 3;

// The ground of one pixel, as an image editor paints it: white (255,255,255) is land, blue
// (0,0,255) water, black (0,0,0) nowhere; any other colour counts as the nearest of the three
// (nowhere where two are equally near), and a pixel less than half opaque as nowhere.
Ground GroundOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);

// How much of a rectangle of the map each ground takes, in pixels of the mask.
struct GroundShares {
  std::array<int64_t, kGroundKinds> pixels{};
  int64_t Total() const { return pixels[0] + pixels[1] + pixels[2]; }
  // The fraction of the rectangle that `ground` takes, 0 to 1.
  double Share(Ground ground) const;
};

// The ground of every point of the map bounds: an image stretched over them, north up. The top
// row of the image is the largest y; a point's pixel is column floor((x - xMin) / (xMax - xMin) *
// width), row floor((yMax - y) / (yMax - yMin) * height), both held inside the image.
class GroundMask {
 public:
  GroundMask(const RgbaImage& image, const MapRange& mapBounds);

  Ground At(double x, double y) const {
    return cells_[static_cast<std::size_t>(RowOf(y)) * width_ + ColumnOf(x)];
  }
  // The pixels that the points of `range` fall on, counted by their ground.
  GroundShares SharesWithin(const MapRange& range) const;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  Ground Pixel(int32_t column, int32_t row) const {
    return cells_[static_cast<std::size_t>(row) * width_ + column];
  }

 private:
  int32_t ColumnOf(double x) const;
  int32_t RowOf(double y) const;

  int32_t width_;
  int32_t height_;
  MapRange bounds_;
  std::vector<Ground> cells_;
};
