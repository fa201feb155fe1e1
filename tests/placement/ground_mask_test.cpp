#include "placement/ground_mask.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "map/pale_shade.h"
#include "placement/map_background.h"
#include "png_fixture.h"

namespace tavrine {

namespace {

using enum Ground;

struct ColourCase {
  uint8_t red, green, blue, alpha;
  Ground ground;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << int{c.red} << "," << int{c.green} << "," << int{c.blue} << " alpha " << int{c.alpha};
}

class GroundOfColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(GroundOfColourTest, IsTheNearestOfTheThree) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(GroundOfColour(c.red, c.green, c.blue, c.alpha), c.ground);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, GroundOfColourTest,
    ::testing::Values(ColourCase{255, 255, 255, 255, kLand}, ColourCase{0, 0, 255, 255, kWater},
                      ColourCase{0, 0, 0, 255, kNowhere},
                      // Anti-aliased edges and near colours an editor leaves.
                      ColourCase{230, 240, 225, 255, kLand}, ColourCase{30, 60, 200, 255, kWater},
                      ColourCase{40, 30, 50, 255, kNowhere},
                      ColourCase{128, 128, 128, 255, kLand},  // grey: nearer white than black
                      ColourCase{0, 0, 128, 255, kWater},     // nearer blue (127) than black (128)
                      ColourCase{0, 0, 127, 255, kNowhere},
                      ColourCase{255, 0, 0, 255, kNowhere},  // red: as far from all; the tie
                      ColourCase{0, 255, 0, 255, kNowhere},
                      // Transparency: less than half opaque is nowhere, whatever the colour.
                      ColourCase{255, 255, 255, 0, kNowhere}, ColourCase{0, 0, 255, 127, kNowhere},
                      ColourCase{0, 0, 255, 128, kWater}));

// Three by two pixels over x 0 to 30 and y 0 to 20: each pixel 10 by 10, the top row north.
//   y 10..20:  land   water    nowhere
//   y  0..10:  water  nowhere  land
GroundMask ThreeByTwo() {
  return GroundMask(MaskImage(3, 2, {kLand, kWater, kNowhere, kWater, kNowhere, kLand}),
                    MapRange{0.0f, 30.0f, 0.0f, 20.0f});
}

struct PointCase {
  double x, y;
  Ground ground;
};

void PrintTo(const PointCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ")";
}

class GroundAtTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(GroundAtTest, FindsThePixelNorthUp) {
  EXPECT_EQ(ThreeByTwo().At(GetParam().x, GetParam().y), GetParam().ground);
}

INSTANTIATE_TEST_SUITE_P(
    Points, GroundAtTest,
    ::testing::Values(PointCase{0.0, 20.0, kLand},  // north-west corner: top left
                      PointCase{5.0, 15.0, kLand}, PointCase{15.0, 15.0, kWater},
                      PointCase{25.0, 15.0, kNowhere}, PointCase{5.0, 5.0, kWater},
                      PointCase{15.0, 5.0, kNowhere}, PointCase{25.0, 5.0, kLand},
                      PointCase{10.0, 10.0, kNowhere},  // a pixel starts at its west, north edge
                      PointCase{9.99, 10.01, kLand},
                      PointCase{30.0, 0.0, kLand},   // the far edges are held inside
                      PointCase{-5.0, 25.0, kLand},  // beyond the bounds: the nearest pixel
                      PointCase{45.0, -3.0, kLand}, PointCase{15.0, 99.0, kWater}));

struct SharesCase {
  std::string name;
  MapRange range;
  std::vector<int64_t> pixels;  // nowhere, land, water
};

void PrintTo(const SharesCase& c, std::ostream* os) {
  *os << c.name;
}

class SharesWithinTest : public ::testing::TestWithParam<SharesCase> {};

TEST_P(SharesWithinTest, CountsThePixelsTheRangeFallsOn) {
  const GroundShares shares = ThreeByTwo().SharesWithin(GetParam().range);
  EXPECT_EQ(std::vector<int64_t>(shares.pixels.begin(), shares.pixels.end()), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SharesWithinTest,
    ::testing::Values(SharesCase{"whole", {0, 30, 0, 20}, {2, 2, 2}},
                      SharesCase{"west_half", {0, 9, 0, 20}, {0, 1, 1}},
                      SharesCase{"north_row", {0, 30, 11, 20}, {1, 1, 1}},
                      SharesCase{"one_pixel", {21, 29, 1, 9}, {0, 1, 0}},
                      SharesCase{"a_point", {15, 15, 15, 15}, {0, 0, 1}},
                      SharesCase{"across_an_edge", {5, 15, 12, 18}, {0, 1, 1}}),
    [](const ::testing::TestParamInfo<SharesCase>& info) { return info.param.name; });

TEST(GroundSharesTest, ShareIsTheFractionOfThePixels) {
  GroundShares shares;
  shares.pixels = {1, 2, 5};
  EXPECT_DOUBLE_EQ(shares.Share(kNowhere), 0.125);
  EXPECT_DOUBLE_EQ(shares.Share(kLand), 0.25);
  EXPECT_DOUBLE_EQ(shares.Share(kWater), 0.625);
  EXPECT_DOUBLE_EQ(GroundShares{}.Share(kLand), 0.0);
}

}  // namespace

namespace {

// A zone's pixels belong to it only where its colour is strictly the nearest: a grey between
// white and the zone's goes to the zone, pure white stays land, and without zones the same grey
// is plain ground again. The pale picture paints the zone in its own colour made pale.
TEST(ZonedMaskTest, PixelsNearestAZoneBelongToItAndArePaintedPale) {
  const ZoneColour airfield{MaskColour{200, 200, 200}, Ground::kLand};
  const ZoneColour harbour{MaskColour{0, 90, 255}, Ground::kWater};
  const std::vector<ZoneColour> zones = {airfield, harbour};
  RgbaImage image{4, 1, {255, 255, 255, 255, 190, 190, 190, 255, 0, 80, 250, 255, 0, 0, 255, 255}};
  const MapRange bounds{0.0f, 400.0f, 0.0f, 100.0f};
  const GroundMask zoned(image, bounds, zones);
  EXPECT_EQ(zoned.RegionAt(50, 50), Region{1});
  EXPECT_EQ(zoned.RegionAt(150, 50), kFirstZoneRegion);
  EXPECT_EQ(zoned.RegionAt(250, 50), Region{kFirstZoneRegion + 1});
  EXPECT_EQ(zoned.RegionAt(350, 50), Region{2});
  EXPECT_EQ(zoned.At(150, 50), Ground::kLand);
  EXPECT_EQ(zoned.At(250, 50), Ground::kWater);
  EXPECT_EQ(zoned.RegionPixelsWithin(bounds), (std::vector<int64_t>{0, 1, 1, 1, 1}));
  const GroundMask plain(image, bounds);
  EXPECT_EQ(plain.RegionAt(150, 50), Region{1});
  EXPECT_EQ(plain.RegionAt(250, 50), Region{2});
  // A zone painted in a ground's own colour never wins its pixels.
  const std::vector<ZoneColour> white = {{MaskColour{255, 255, 255}, Ground::kLand}};
  EXPECT_EQ(GroundMask(image, bounds, white).RegionAt(50, 50), Region{1});

  const RgbaImage pale = PaleGroundImage(zoned, zones);
  EXPECT_EQ(pale.rgba[4], PaleShade(200));
  EXPECT_EQ(pale.rgba[8], PaleShade(0));
  EXPECT_EQ(pale.rgba[10], PaleShade(255));
  // Land outside the zones keeps the pale land of a mask without zones.
  const RgbaImage plainPale = PaleGroundImage(plain);
  EXPECT_TRUE(std::equal(pale.rgba.begin(), pale.rgba.begin() + 4, plainPale.rgba.begin()));
}

}  // namespace

}  // namespace tavrine
