#include "commands/limited_class_draw.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "placement/spot_pool.h"
#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

constexpr MapRange kRange{0.0f, 100.0f, 0.0f, 100.0f};
constexpr std::size_t kHeliClass = 0;
constexpr std::size_t kPlaneClass = 1;
constexpr std::size_t kCarClass = 2;

// Three classes of three TYPEs, five vehicles each; the helicopters and the planes stand on
// spots.
class LimitedClassDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(folder_.WriteFile(
        "specs.txt",
        "SECTION , TYPES\r\nTYPE , HELI\r\nRotor, 0.0, 1.0\r\nTYPE , END\r\n"
        "TYPE , PLNE\r\nWing, 0.0, 1.0\r\nTYPE , END\r\n"
        "TYPE , CARS\r\nBody, 0.0, 1.0\r\nTYPE , END\r\nSECTION , END\r\n"
        "SECTION , VEHICLES\r\nHeli , HELI\r\nPlane , PLNE\r\nCar , CARS\r\nSECTION , END\r\n")));
    ASSERT_TRUE(distribution_.ReadFile(folder_.WriteFile(
        "d.sqf", "d = [\r\n[\"Heli\", 5],\r\n[\"Plane\", 5],\r\n[\"Car\", 5]\r\n];\r\n")));
    heli_ = specData_.FindTypeIndex("HELI");
    plane_ = specData_.FindTypeIndex("PLNE");
  }

  LimitedClassDraw DrawOver(const SpotPool& spots, std::vector<int64_t> typeLimits = {-1, -1, -1}) {
    return LimitedClassDraw(distribution_, specData_, false, std::move(typeLimits), spots);
  }

  // The entries that the draws 0, 0.01, ... 0.99 give.
  static std::vector<std::size_t> EntriesDrawn(const LimitedClassDraw& draw) {
    std::vector<std::size_t> entries;
    for (int i = 0; i < 100; ++i) entries.push_back(draw.EntryForDraw(static_cast<float>(i) / 100));
    return entries;
  }

  static bool Drawn(const std::vector<std::size_t>& entries, std::size_t entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }

  TempFolder folder_;
  VehicleSpecData specData_;
  TypeDistribution distribution_;
  int32_t heli_ = -1;
  int32_t plane_ = -1;
};

// The spot that the helicopter takes was the plane's only one: the plane's class is no longer
// drawn, though the draw was told only of the helicopter's spot.
TEST_F(LimitedClassDrawTest, SharedSpotTakenByOneTypeClosesTheOther) {
  SpotPool spots({{10.0f, 10.0f, -1, {heli_, plane_}}, {20.0f, 20.0f, -1, {heli_}}}, kRange, 3);
  LimitedClassDraw draw = DrawOver(spots);
  ASSERT_TRUE(Drawn(EntriesDrawn(draw), kPlaneClass));
  // Of the helicopter's spots, the draw of 0 picks the first: the shared one.
  draw.SpotTaken(spots.Take(heli_, 0.0f));
  draw.Took(kHeliClass);
  const std::vector<std::size_t> entries = EntriesDrawn(draw);
  EXPECT_FALSE(Drawn(entries, kPlaneClass));
  EXPECT_TRUE(Drawn(entries, kHeliClass));
  EXPECT_TRUE(Drawn(entries, kCarClass));
}

TEST_F(LimitedClassDrawTest, LastSpotTakenClosesEveryTypeItNames) {
  SpotPool spots({{10.0f, 10.0f, -1, {heli_, plane_}}}, kRange, 3);
  LimitedClassDraw draw = DrawOver(spots, {-1, -1, 0});  // no car may be drawn
  draw.SpotTaken(spots.Take(plane_, 0.5f));
  draw.Took(kPlaneClass);
  EXPECT_FALSE(draw.AnyOpen());
}

// The capacity counts a spot that two TYPEs share once, and follows the spots as they are taken.
TEST_F(LimitedClassDrawTest, CapacityCountsEachFreeSpotOnce) {
  SpotPool spots({{10.0f, 10.0f, -1, {heli_, plane_}}, {20.0f, 20.0f, -1, {heli_}}}, kRange, 3);
  LimitedClassDraw draw = DrawOver(spots, {-1, -1, 4});
  EXPECT_EQ(draw.Capacity(), 2 + 4);
  draw.SpotTaken(spots.Take(plane_, 0.0f));
  draw.Took(kPlaneClass);
  EXPECT_EQ(draw.Capacity(), 1 + 4);
  // Without a limit on the cars there is no end.
  EXPECT_EQ(DrawOver(spots).Capacity(), -1);
}

}  // namespace

}  // namespace tavrine
