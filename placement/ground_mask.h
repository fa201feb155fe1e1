#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "map/map_range.h"
#include "map/rgba_image.h"

namespace tavrine {

// What the ground is at a point of the map.
enum class Ground : uint8_t { kNowhere = 0, kLand = 1, kWater = 2 };
inline constexpr int kGroundKinds = 3;

struct MaskColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const MaskColour&) const = default;
};

// A zone as the mask sees it: the colour it is painted in and the ground it is.
struct ZoneColour {
  MaskColour colour;
  Ground ground = Ground::kLand;
};

// The part of the mask a pixel belongs to: one of the three grounds (their values), or zone k
// of the mask's zones as kFirstZoneRegion + k.
using Region = uint8_t;
inline constexpr Region kFirstZoneRegion = kGroundKinds;
inline constexpr int32_t kMostZones = 64;

// The ground of one pixel, as an image editor paints it: white (255,255,255) is land, blue
// (0,0,255) water, black (0,0,0) nowhere; any other colour counts as the nearest of the three
// (nowhere where two are equally near), and a pixel less than half opaque as nowhere.
Ground GroundOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha);
// The region of one pixel among the grounds and `zones`: the nearest colour, a zone only where
// it is nearer than every ground and every zone before it.
Region RegionOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                      std::span<const ZoneColour> zones);

// How much of a rectangle of the map each ground takes, in pixels of the mask.
struct GroundShares {
  std::array<int64_t, kGroundKinds> pixels{};
  int64_t Total() const { return pixels[0] + pixels[1] + pixels[2]; }
  // The fraction of the rectangle that `ground` takes, 0 to 1.
  double Share(Ground ground) const;
};

// A rectangle of pixels of the mask, both ends included.
struct PixelBox {
  int32_t firstColumn = 0;
  int32_t lastColumn = 0;
  int32_t firstRow = 0;
  int32_t lastRow = 0;
};

// The ground of every point of the map bounds: an image stretched over them, north up. The top
// row of the image is the largest y; a point's pixel is column floor((x - xMin) / (xMax - xMin) *
// width), row floor((yMax - y) / (yMax - yMin) * height), both held inside the image. With zones,
// a pixel nearest a zone's colour belongs to that zone, on the zone's ground.
class GroundMask {
 public:
  GroundMask(const RgbaImage& image, const MapRange& mapBounds,
             std::span<const ZoneColour> zones = {});

  Ground At(double x, double y) const { return groundOf_[RegionAt(x, y)]; }
  Region RegionAt(double x, double y) const {
    return cells_[static_cast<std::size_t>(RowOf(y)) * width_ + ColumnOf(x)];
  }
  // The pixels that the points of `range` fall on, counted by their ground.
  GroundShares SharesWithin(const MapRange& range) const;
  // The same pixels counted by region: the grounds, then each zone.
  std::vector<int64_t> RegionPixelsWithin(const MapRange& range) const;
  // The same pixels' rectangle around each region; empty for a region none of them is.
  std::vector<std::optional<PixelBox>> RegionBoxesWithin(const MapRange& range) const;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Regions() const { return static_cast<int32_t>(groundOf_.size()); }
  Ground GroundOfRegion(Region region) const { return groundOf_[region]; }
  Region PixelRegion(int32_t column, int32_t row) const {
    return cells_[static_cast<std::size_t>(row) * width_ + column];
  }
  Ground Pixel(int32_t column, int32_t row) const { return groundOf_[PixelRegion(column, row)]; }

 private:
  int32_t ColumnOf(double x) const;
  int32_t RowOf(double y) const;
  // Calls visit(column, row) for each pixel under `range`, row by row from the north.
  template <typename Visit>
  void ForEachPixelWithin(const MapRange& range, Visit visit) const;

  int32_t width_;
  int32_t height_;
  MapRange bounds_;
  std::vector<Ground> groundOf_;  // by region
  std::vector<Region> cells_;
};

}  // namespace tavrine
