/*
 * Turns an image into a grid with one region per pixel and answers questions about points and
 * rectangles of the map from it. The constructor sorts the pixels by colour once; the other
 * methods are const and read the result. Map coordinates become columns and rows through CellOf,
 * and groundOf_ leads from a region to the ground it stands on. The counts and the boxes walk a
 * range through the same ForEachPixelWithin, so they speak of the same pixels.
 */
#include "placement/ground_mask.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tavrine {

namespace {

// Left squared, as distances are merely compared. The largest, 3 * 255 * 255 = 195075, fits
// easily.
int32_t SquaredDistance(int32_t r, int32_t g, int32_t b, int32_t toR, int32_t toG, int32_t toB) {
  return (r - toR) * (r - toR) + (g - toG) * (g - toG) + (b - toB) * (b - toB);
}

// The cell of `value` when [low, high] is cut into `cells` equal parts, held inside them. A
// rectangle of no extent, or a point beyond it, lands in the nearest cell.
int32_t CellOf(double value, double low, double high, int32_t cells) {
  const double span = high - low;
  // Written as a negation so that a NaN ends up here too.
  if (!(span > 0.0)) return 0;
  // In [0, 100] with 10 cells, 75 gives 7. The upper end, 100, gives 10 and is brought back to 9
  // below.
  const double cell = std::floor((value - low) / span * cells);
  // Must come before the cast: converting a NaN or a number out of range to an integer is
  // undefined.
  if (!(cell >= 0.0)) return 0;
  return cell >= cells ? cells - 1 : static_cast<int32_t>(cell);
}

}  // namespace

Ground GroundOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  if (alpha < 128) return Ground::kNowhere;
  // Grey shows where the border runs: (127,127,127) is nearest to black and counts as nowhere,
  // (128,128,128) is nearest to white and counts as land.
  const int32_t toLand = SquaredDistance(red, green, blue, 255, 255, 255);
  const int32_t toWater = SquaredDistance(red, green, blue, 0, 0, 255);
  const int32_t toNowhere = SquaredDistance(red, green, blue, 0, 0, 0);
  // Where two are equally near, the one that lets fewer vehicles stand wins.
  if (toNowhere <= toLand && toNowhere <= toWater) return Ground::kNowhere;
  // A tie between water and land goes to water.
  return toWater <= toLand ? Ground::kWater : Ground::kLand;
}

Region RegionOfColour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                      std::span<const ZoneColour> zones) {
  const Ground ground = GroundOfColour(red, green, blue, alpha);
  // The grounds' values are also the first three region numbers, so the cast is enough. Pixels
  // less than half opaque never reach the zones.
  if (alpha < 128 || zones.empty()) return static_cast<Region>(ground);
  constexpr std::array<MaskColour, kGroundKinds> kGroundColours{
      {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}}};
  // The table follows the order of Ground's values: nowhere, land, water.
  const MaskColour& groundColour = kGroundColours[static_cast<std::size_t>(ground)];
  int32_t nearest =
      SquaredDistance(red, green, blue, groundColour.red, groundColour.green, groundColour.blue);
  auto region = static_cast<Region>(ground);
  for (std::size_t k = 0; k < zones.size(); ++k) {
    const MaskColour& c = zones[k].colour;
    const int32_t distance = SquaredDistance(red, green, blue, c.red, c.green, c.blue);
    // Strictly nearer, so a tie stays with the ground or the earlier zone. With a zone of
    // (255,0,0), the pixel (200,0,0) is 3025 from it and 40000 from black and joins the zone;
    // (100,0,0) is 24025 and 10000 away and stays nowhere.
    if (distance < nearest) {
      nearest = distance;
      // With kMostZones zones the highest region is 3 + 63 = 66, well within the byte.
      region = static_cast<Region>(kFirstZoneRegion + k);
    }
  }
  return region;
}

double GroundShares::Share(Ground ground) const {
  const int64_t total = Total();
  if (total == 0) return 0.0;
  return static_cast<double>(pixels[static_cast<std::size_t>(ground)]) / static_cast<double>(total);
}

GroundMask::GroundMask(const RgbaImage& image, const MapRange& mapBounds,
                       std::span<const ZoneColour> zones)
    : width_(image.width),
      height_(image.height),
      bounds_(mapBounds),
      groundOf_{Ground::kNowhere, Ground::kLand, Ground::kWater} {
  // Pushed in the order of `zones` behind the three grounds, so that the index of zone k is
  // kFirstZoneRegion + k.
  for (const ZoneColour& zone : zones) groundOf_.push_back(zone.ground);
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  cells_.resize(count);
  if (zones.empty()) {
    for (std::size_t i = 0; i < count; ++i) {
      const uint8_t* pixel = &image.rgba[i * 4];
      cells_[i] = static_cast<Region>(GroundOfColour(pixel[0], pixel[1], pixel[2], pixel[3]));
    }
    return;
  }
  // A painted mask holds few colours: each is matched against the zones once.
  std::unordered_map<uint32_t, Region> known;
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* pixel = &image.rgba[i * 4];
    // Alpha matters only as below 128 or not. Pixels below it share one key whose top byte is set,
    // which no other key has: those use the low 24 bits, as 0x00FF0000 for red.
    const uint32_t key =
        pixel[3] < 128 ? 0xFF000000u
                       : (uint32_t{pixel[0]} << 16 | uint32_t{pixel[1]} << 8 | uint32_t{pixel[2]});
    const auto found = known.find(key);
    if (found != known.end()) {
      cells_[i] = found->second;
      continue;
    }
    cells_[i] = RegionOfColour(pixel[0], pixel[1], pixel[2], pixel[3], zones);
    known.emplace(key, cells_[i]);
  }
}

int32_t GroundMask::ColumnOf(double x) const {
  return CellOf(x, bounds_.xMin, bounds_.xMax, width_);
}

// Rows count from the top, the north: from the largest y down.
int32_t GroundMask::RowOf(double y) const {
  // Both the value and the bounds change sign, which turns the axis round: with y from 0 to 100
  // and 10 rows, y = 95 lies 5 above the low end -100 and falls in row 0.
  return CellOf(-y, -static_cast<double>(bounds_.yMax), -static_cast<double>(bounds_.yMin),
                height_);
}

GroundShares GroundMask::SharesWithin(const MapRange& range) const {
  const std::vector<int64_t> regions = RegionPixelsWithin(range);
  GroundShares shares;
  for (std::size_t region = 0; region < regions.size(); ++region) {
    // A zone's pixels go to the ground it stands on, so a zone on land counts as land.
    shares.pixels[static_cast<std::size_t>(groundOf_[region])] += regions[region];
  }
  return shares;
}

// Takes both end pixels, so a range smaller than a pixel still visits the one it lies on, and a
// range beyond the bounds visits the pixels at the edge. Expects xMin <= xMax and yMin <= yMax.
template <typename Visit>
void GroundMask::ForEachPixelWithin(const MapRange& range, Visit visit) const {
  const int32_t firstColumn = ColumnOf(range.xMin);
  const int32_t lastColumn = ColumnOf(range.xMax);
  const int32_t lastRow = RowOf(range.yMin);
  for (int32_t row = RowOf(range.yMax); row <= lastRow; ++row) {
    for (int32_t column = firstColumn; column <= lastColumn; ++column) visit(column, row);
  }
}

std::vector<int64_t> GroundMask::RegionPixelsWithin(const MapRange& range) const {
  std::vector<int64_t> pixels(groundOf_.size());
  ForEachPixelWithin(range,
                     [&](int32_t column, int32_t row) { ++pixels[PixelRegion(column, row)]; });
  return pixels;
}

std::vector<std::optional<PixelBox>> GroundMask::RegionBoxesWithin(const MapRange& range) const {
  std::vector<std::optional<PixelBox>> boxes(groundOf_.size());
  ForEachPixelWithin(range, [&](int32_t column, int32_t row) {
    std::optional<PixelBox>& box = boxes[PixelRegion(column, row)];
    if (!box) {
      box = PixelBox{column, column, row, row};
      // Rows come in rising order, so the first visit settles firstRow and later ones simply
      // overwrite lastRow. Columns need min and max, as a lower row may begin further left or end
      // further right.
      return;
    }
    box->firstColumn = std::min(box->firstColumn, column);
    box->lastColumn = std::max(box->lastColumn, column);
    box->lastRow = row;
  });
  return boxes;
}

}  // namespace tavrine
