#include "commands/row_builders.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_test_fixture.h"
#include "config/run_random.h"
#include "config/single_precision.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/seeded_random.h"

namespace tavrine {

namespace {

// The command draws of a run seeded with `seed`.
std::vector<float> FreshDraws(int32_t seed, int count, int32_t* stateAfter = nullptr) {
  RunRandom random = SeededRandom(seed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(random.DrawForCommand());
  if (stateAfter != nullptr) *stateAfter = random.CommandState();
  return draws;
}

// The digits of seed 4242, one draw each: a shorter UID is the start of a longer one, and a
// count of 0 or less draws nothing.
TEST(MakeObjectUidTest, DrawsOneDigitPerPlaceFromTheCommandState) {
  constexpr int32_t kSeed = 4242;
  const std::string kDigitsOfSeed = "525909955970799";
  for (const int32_t digits : {-5, 0, 1, 6, 15}) {
    SCOPED_TRACE(digits);
    const int drawCount = digits > 0 ? digits : 0;
    int32_t replayedState = 0;
    FreshDraws(kSeed, drawCount, &replayedState);

    RunRandom random = SeededRandom(kSeed);
    const std::string uid = MakeObjectUid(digits, random);

    EXPECT_EQ(uid, kDigitsOfSeed.substr(0, static_cast<std::size_t>(drawCount)));
    EXPECT_EQ(random.CommandState(), replayedState) << "one draw per digit, no more";
    EXPECT_EQ(random.Seed(), kSeed) << "the seed is the damage lists' alone";
  }
}

TEST(MakeObjectUidTest, KeepsALeadingZero) {
  // Find a seed whose first digit is 0.
  int32_t seed = 1;
  while (seed < 100000 && FreshDraws(seed, 1)[0] >= 0.1f) ++seed;
  ASSERT_LT(seed, 100000);

  RunRandom random = SeededRandom(seed);
  const std::string uid = MakeObjectUid(6, random);
  EXPECT_EQ(uid.size(), 6u);
  EXPECT_EQ(uid[0], '0');
  EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9]{6}"))) << uid;
}

struct PlacementCase {
  MapRange range;
  std::string expected;
};

// Seed 99's first three draws, direction then x then y, over ranges of every kind: the same
// draws give the same place of each range, and a range of one value leaves no choice.
TEST(MakePlacementTest, DrawsDirectionThenXThenY) {
  const std::vector<PlacementCase> cases = {
      {{0.0f, 500.0f, 0.0f, 500.0f}, "'[95,[228.80,82.97,0.0]]', "},
      {{-250.5f, -10.25f, 1000.0f, 2000.0f}, "'[95,[-140.56,1165.95,0.0]]', "},
      {{42.5f, 42.5f, -7.0f, -7.0f}, "'[95,[42.50,-7.00,0.0]]', "},
      {{0.0f, 0.0f, 3.0f, 9.0f}, "'[95,[0.00,4.00,0.0]]', "},
  };
  constexpr int32_t kSeed = 99;
  int32_t stateAfterThreeDraws = 0;
  FreshDraws(kSeed, 3, &stateAfterThreeDraws);
  for (const PlacementCase& c : cases) {
    RunRandom random = SeededRandom(kSeed);
    EXPECT_EQ(MakePlacement(c.range, random), c.expected);
    EXPECT_EQ(random.CommandState(), stateAfterThreeDraws) << "exactly three draws";
  }
}

TEST(MakePlacementTest, StaysInsideTheRangeWithDirectionsBelow360) {
  const MapRange range{0.0f, 500.0f, 0.0f, 500.0f};
  const std::regex shape(R"('\[([0-9]+),\[([0-9]+\.[0-9]{2}),([0-9]+\.[0-9]{2}),0\.0\]\]', )");
  RunRandom random = SeededRandom(7);
  int highestDirection = -1;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = MakePlacement(range, random);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, shape)) << text;
    const int direction = std::stoi(parts[1]);
    highestDirection = std::max(highestDirection, direction);
    ASSERT_LE(std::stod(parts[2]), 500.0) << text;
    ASSERT_LE(std::stod(parts[3]), 500.0) << text;
  }
  EXPECT_EQ(highestDirection, 359);
}

struct TimeStampCase {
  std::optional<std::tm> localTime;
  std::string expected;
};

TEST(MakeTimeStampTest, FormatsTheLocalTimeBetweenQuotes) {
  const std::vector<TimeStampCase> cases = {
      {PinnedLocalTime(), "'2014-08-26 09:05:03', "},
      {LocalTime(2000, 1, 2, 3, 4, 5, 1), "'2000-01-02 03:04:05', "},
      {LocalTime(1999, 12, 31, 23, 59, 59, 6), "'1999-12-31 23:59:59', "},
      {std::nullopt, "'', "},
  };
  for (const TimeStampCase& c : cases) {
    EXPECT_EQ(MakeTimeStamp(c.localTime), c.expected);
  }
}

struct ValueBetweenCase {
  float low;
  float high;
  float u;
  float expected;
};

TEST(ValueBetweenTest, RoundsOnceToSinglePrecision) {
  const std::vector<ValueBetweenCase> cases = {
      {0.25f, 0.25f, 0.7f, 0.25f},
      {0.0f, 1.0f, 0.5f, 0.5f},
      {-10.0f, 10.0f, 0.25f, -5.0f},
      {500.0f, 0.0f, 0.25f, 375.0f},
      {1.0f, 3.0f, 0.999999881f, 2.99999976f},
  };
  for (const ValueBetweenCase& c : cases) {
    EXPECT_EQ(ValueBetween(c.low, c.high, c.u), c.expected) << c.low << " " << c.high;
  }
}

// The position read back from a placement text is the decimal number the text writes, for
// negative, small, large and rounded-up coordinates alike.
TEST(PositionInPlacementTextTest, ReadsTheWrittenDecimals) {
  struct Case {
    float x, y;
    double writtenX, writtenY;
  };
  const Case cases[] = {{310.5f, 45.37f, 310.50, 45.37},
                        {-12.345f, 0.004f, -12.35, 0.00},
                        {15360.0f, -250.0f, 15360.00, -250.00},
                        {0.995f, 9999.999f, 1.00, 10000.00}};
  for (const Case& c : cases) {
    VehiclePlacement placement;
    placement.direction = 187;
    placement.x = c.x;
    placement.y = c.y;
    const std::string text = PlacementText(placement);
    const WrittenPosition position = PositionInPlacementText(text);
    EXPECT_EQ(position.x, c.writtenX) << text;
    EXPECT_EQ(position.y, c.writtenY) << text;
  }
}

}  // namespace

}  // namespace tavrine
