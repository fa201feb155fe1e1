#include "placement/spot_pool.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "placement/picture_marks.h"

namespace tavrine {

namespace {

constexpr int32_t kHeli = 0;
constexpr int32_t kPlane = 1;
constexpr int32_t kBoat = 2;  // on no spot
constexpr MapRange kPoolRange{0.0f, 100.0f, 0.0f, 100.0f};

// Four spots in the range (two for helicopters only, one each shared and for planes only) and
// one for planes beyond it.
SpotPool FourPads() {
  return SpotPool({{10.0f, 10.0f, -1, {kHeli}},
                   {20.0f, 20.0f, 90, {kHeli, kPlane}},
                   {500.0f, 50.0f, -1, {kPlane}},
                   {30.0f, 30.0f, -1, {kHeli}},
                   {40.0f, 40.0f, -1, {kPlane}}},
                  kPoolRange, 3);
}

TEST(SpotPoolTest, KeepsTheSpotsInTheRangeForEveryTypeTheyName) {
  const SpotPool pool = FourPads();
  EXPECT_EQ(pool.InFile(), 5);
  ASSERT_EQ(pool.Spots().size(), 4u);
  EXPECT_EQ(pool.Spots()[2].x, 30.0f);  // file order, without the one beyond the range
  EXPECT_EQ(pool.FreeInAll(), 4);
  EXPECT_EQ(pool.FreeFor(kHeli), 3);
  EXPECT_EQ(pool.FreeFor(kPlane), 2);
  EXPECT_EQ(pool.FreeFor(kBoat), -1);
  EXPECT_EQ(pool.FreeFor(-1), -1);  // a class without a TYPE
  EXPECT_EQ(pool.FreeFor(7), -1);   // beyond the spec data's TYPEs
  EXPECT_FALSE(pool.OnSpots(kBoat));
}

// A TYPE whose spots all lie beyond the range still stands on spots only: it has none free, and
// is not placed at random instead.
TEST(SpotPoolTest, TypeWithSpotsOnlyBeyondTheRangeHasNoneFree) {
  const SpotPool pool({{500.0f, 50.0f, -1, {kPlane}}, {10.0f, 10.0f, -1, {kHeli}}}, kPoolRange, 3);
  EXPECT_TRUE(pool.OnSpots(kPlane));
  EXPECT_EQ(pool.FreeFor(kPlane), 0);
  EXPECT_EQ(pool.FreeInAll(), 1);
}

TEST(SpotPoolTest, SharedSpotTakenByOneTypeIsNoLongerFreeForTheOther) {
  SpotPool pool = FourPads();
  // The plane's free spots are the shared one and its own, in file order: a draw of 0 picks the
  // shared one.
  const SpawnSpot& taken = pool.Take(kPlane, 0.0f);
  EXPECT_EQ(taken.x, 20.0f);
  EXPECT_EQ(taken.direction, 90);
  EXPECT_EQ(pool.FreeFor(kPlane), 1);
  EXPECT_EQ(pool.FreeFor(kHeli), 2);
  EXPECT_EQ(pool.FreeInAll(), 3);
  EXPECT_TRUE(pool.Taken(1));
  EXPECT_FALSE(pool.Taken(0));
  // What is left for the helicopters are their own two, whatever the draw.
  std::set<float> left;
  for (const float draw : {0.0f, 0.99f}) {
    SpotPool again = pool;
    left.insert(again.Take(kHeli, draw).x);
  }
  EXPECT_EQ(left, (std::set<float>{10.0f, 30.0f}));
}

// Every spot is taken once and only once, whatever the draws and whichever TYPE takes it: the
// free spots of each TYPE are rearranged as spots are taken, and a slip there would hand out a
// spot twice or lose one.
TEST(SpotPoolTest, TakingEverySpotHandsEachOutOnce) {
  struct Case {
    std::string name;
    std::vector<int32_t> takers;
    float draw;
  };
  const Case cases[] = {
      {"helicopters first, lowest draw", {kHeli, kHeli, kHeli, kPlane}, 0.0f},
      {"helicopters first, highest draw", {kHeli, kHeli, kHeli, kPlane}, 0.999f},
      {"planes first, highest draw", {kPlane, kPlane, kHeli, kHeli}, 0.999f},
      {"a plane, then the helicopters, middle draw", {kPlane, kHeli, kHeli, kHeli}, 0.5f},
  };
  for (const Case& c : cases) {
    SpotPool pool = FourPads();
    std::set<float> taken;
    for (const int32_t type : c.takers) {
      ASSERT_GT(pool.FreeFor(type), 0) << c.name;
      taken.insert(pool.Take(type, c.draw).x);
    }
    EXPECT_EQ(taken.size(), 4u) << c.name;
    EXPECT_EQ(pool.FreeFor(kHeli), 0) << c.name;
    EXPECT_EQ(pool.FreeFor(kPlane), 0) << c.name;
    EXPECT_EQ(pool.FreeInAll(), 0) << c.name;
  }
}

TEST(SpotPoolTest, PictureMarksTheTakenSpots) {
  SpotPool pool = FourPads();
  pool.Take(kHeli, 0.0f);
  const std::vector<SpotMark> marks = SpotMarksOf(pool);
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].x, 10.0f);
  EXPECT_EQ(marks[0].y, 10.0f);
  EXPECT_TRUE(marks[0].taken);
  EXPECT_FALSE(marks[1].taken);
  EXPECT_FALSE(marks[3].taken);
}

}  // namespace

}  // namespace tavrine
