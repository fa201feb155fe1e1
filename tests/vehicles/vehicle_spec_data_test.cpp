/*
 * Tests the vehicle spec data without any file: the seed made from the clock, the reset, the
 * lookups by name, and the damage lists written for a type. Types and vehicles are added by hand,
 * and lookups then work on their positions in the order of adding. The damage tests reseed a
 * RunRandom with a fixed seed and compare the text as well as the seed left afterwards, since
 * later draws depend on how many were made before.
 */
#include "vehicles/vehicle_spec_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/run_random.h"
#include "tests/support/pinned_clock.h"

namespace tavrine {

namespace {

struct SeedCase {
  const char* name;
  std::optional<std::tm> time;
  // Compared exactly, because the same clock time must always lead to the same seed.
  int32_t seed;
};

class SeedTest : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedTest, WeighsTheClockParts) {
  EXPECT_EQ(SeedFromLocalTime(GetParam().time), GetParam().seed);
}

// The seed is a weighted sum: 3571 for each second, 3607 minute, 2399 hour, 503 day, 607 month,
// 347 year and 487 weekday, with January and Sunday both counting as 1. One second later therefore
// adds 3571 to 1018885 and gives 1022456. A failed conversion counts as -1 for second, minute and
// hour and 0 for the rest, which makes -9577.
INSTANTIATE_TEST_SUITE_P(
    Times, SeedTest,
    testing::Values(SeedCase{"TuesdayAfternoon", TuesdayAfternoon(), 1018885},
                    SeedCase{"OneSecondLater", LocalTime(2014, 8, 26, 13, 45, 31, 3), 1022456},
                    SeedCase{"MinuteRollsOver", LocalTime(2014, 8, 26, 13, 46, 0, 3),
                             1018885 - 30 * 3571 + 3607},
                    SeedCase{"NewYearMidnightSunday", LocalTime(2023, 1, 1, 0, 0, 0, 1),
                             503 + 607 + 347 * 2023 + 487},
                    SeedCase{"LeapSecondEndOfCentury", LocalTime(2100, 12, 31, 23, 59, 60, 6),
                             3571 * 60 + 3607 * 59 + 2399 * 23 + 503 * 31 + 607 * 12 + 347 * 2100 +
                                 487 * 6},
                    SeedCase{"ConversionFailed", std::nullopt, -3571 - 3607 - 2399}),
    [](const testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

// The damage range is first moved away from 0 to 1, so that the reset has something to restore.
TEST(SpecDataResetTest, EmptiesEverythingAndRestoresTheDamageRange) {
  VehicleSpecData data;
  data.AddType({"CAR1", {{"Engine", 0.0f, 1.0f}}});
  data.AddVehicle("Car_A", "CAR1");
  data.SetDamageRange(0.25f, 0.5f);
  data.Reset();
  EXPECT_TRUE(data.Types().empty());
  EXPECT_TRUE(data.Vehicles().empty());
  EXPECT_FALSE(data.Loaded());
  EXPECT_EQ(data.ErrorText(), "");
  EXPECT_EQ(data.FilePath(), "");
  EXPECT_EQ(data.DamageFractionLow(), 0.0f);
  EXPECT_EQ(data.DamageFractionHigh(), 1.0f);
  // The indexes went with the lists.
  EXPECT_EQ(data.FindTypeIndex("CAR1"), -1);
  EXPECT_EQ(data.FindVehicleIndex("Car_A"), -1);
  EXPECT_EQ(data.FindVehicleTypeIndex("Car_A"), -1);
}

class SpecLookupTest : public testing::Test {
 protected:
  // Holds a repeated type name, a repeated class name, two type names that differ only in case,
  // and a vehicle whose type does not exist. The order matters, as the tests expect these
  // positions.
  void SetUp() override {
    data.AddType({"CAR1", {{"Engine", 0.0f, 1.0f}}});
    data.AddType({"BIKE", {{"Engine", 0.0f, 1.0f}}});
    data.AddType({"CAR1", {{"Hull", 0.0f, 1.0f}}});
    data.AddType({"bike", {{"Engine", 0.0f, 1.0f}}});
    data.AddVehicle("Car_A", "CAR1");
    data.AddVehicle("Bike_C", "BIKE");
    data.AddVehicle("Car_A", "bike");
    data.AddVehicle("Ghost", "NONE");
  }
  VehicleSpecData data;
};

// For a repeated name the first one added wins: Car_A gives vehicle 0 and type 0, not the later
// entry with "bike". A type index of -1 can mean an unknown class name or, as for Ghost, a known
// vehicle with an undefined type.
TEST_F(SpecLookupTest, FindsTheFirstExactMatch) {
  struct Case {
    std::string name;
    int32_t typeIndex;
    int32_t vehicleIndex;
    int32_t vehicleTypeIndex;
  };
  const Case cases[] = {
      {"CAR1", 0, -1, -1},    {"BIKE", 1, -1, -1},  {"bike", 3, -1, -1},
      {"Car_A", -1, 0, 0},    {"Bike_C", -1, 1, 1}, {"car_a", -1, -1, -1},
      {"Car_A ", -1, -1, -1}, {"Ghost", -1, 3, -1}, {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(data.FindTypeIndex(c.name), c.typeIndex) << c.name;
    EXPECT_EQ(data.FindVehicleIndex(c.name), c.vehicleIndex) << c.name;
    EXPECT_EQ(data.FindVehicleTypeIndex(c.name), c.vehicleTypeIndex) << c.name;
  }
}

// An index outside the list, such as -1 or 4, counts as not a bike instead of being an error.
TEST_F(SpecLookupTest, OnlyTheUpperCaseBikeIsABike) {
  const std::pair<int32_t, bool> cases[] = {{0, true}, {1, false}, {2, true},
                                            {3, true}, {-1, true}, {4, true}};
  for (const auto& [typeIndex, notBike] : cases) {
    EXPECT_EQ(data.IsNotBikeType(typeIndex), notBike) << typeIndex;
  }
}

struct DamageCase {
  const char* name;
  std::vector<TypeFeature> features;
  float low;
  float high;
  std::string list;
};

class DamageListTest : public testing::TestWithParam<DamageCase> {};

constexpr int32_t kSeed = 1018885;

// The seed after `draws` damage draws from a run freshly seeded with kSeed.
int32_t SeedAfterDraws(std::size_t draws) {
  RunRandom random;
  random.Reseed(kSeed);
  for (std::size_t i = 0; i < draws; ++i) random.DrawForDamage();
  return random.Seed();
}

// Features left out of the text still use up a draw. The expected seed therefore comes from the
// number of features, not from the number of entries written.
TEST_P(DamageListTest, WritesKeptEntriesAndDrawsForEveryFeature) {
  const DamageCase& c = GetParam();
  const int32_t expectedSeed = SeedAfterDraws(c.features.size());

  RunRandom random;
  random.Reseed(kSeed);
  VehicleSpecData data;
  data.Reset();
  data.AddType({"CAR1", c.features});
  data.SetDamageRange(c.low, c.high);
  EXPECT_EQ(data.MakeDamageList(0, random), c.list);
  EXPECT_EQ(random.Seed(), expectedSeed);
  EXPECT_EQ(random.CommandState(), 0) << "the damage lists draw with the seed alone";
}

// With both fractions equal, or with a low value equal to the high one, the outcome does not
// depend on the draw and the text can be stated exactly. An entry is left out when its value
// prints as 0.000, as 0.0004 does, and no comma may remain for it. Single quotes are doubled
// because the list itself stands between single quotes.
INSTANTIATE_TEST_SUITE_P(
    Types, DamageListTest,
    testing::Values(
        DamageCase{"LowEndWhenBothFractionsZero",
                   {{"Engine", 0.2f, 0.9f}, {"Fuel tank", 0.1f, 0.8f}},
                   0.0f,
                   0.0f,
                   "'[[\"Engine\",0.200],[\"Fuel tank\",0.100]]', "},
        DamageCase{"HighEndWhenBothFractionsOne",
                   {{"Engine", 0.2f, 0.9f}, {"Hull", 0.0f, 1.0f}},
                   1.0f,
                   1.0f,
                   "'[[\"Engine\",0.900],[\"Hull\",1.000]]', "},
        DamageCase{
            "MiddleOfTheRange", {{"Hull", 0.0f, 1.0f}}, 0.5f, 0.5f, "'[[\"Hull\",0.500]]', "},
        DamageCase{"ZeroFeatureInMiddleLeftOut",
                   {{"A", 0.1f, 0.1f}, {"B", 0.0f, 0.0f}, {"C", 0.2f, 0.2f}},
                   0.0f,
                   1.0f,
                   "'[[\"A\",0.100],[\"C\",0.200]]', "},
        DamageCase{"TrailingZeroFeaturesLeaveNoComma",
                   {{"A", 0.1f, 0.1f}, {"B", 0.2f, 0.2f}, {"C", 0.0f, 0.0f}, {"D", 0.0f, 0.0f}},
                   0.0f,
                   1.0f,
                   "'[[\"A\",0.100],[\"B\",0.200]]', "},
        DamageCase{"LeadingZeroFeatureLeavesNoComma",
                   {{"A", 0.0f, 0.0f}, {"B", 0.3f, 0.3f}},
                   0.0f,
                   1.0f,
                   "'[[\"B\",0.300]]', "},
        DamageCase{"ValueRoundingToZeroLeftOut",
                   {{"A", 0.0004f, 0.0004f}, {"B", -0.5f, -0.5f}},
                   0.0f,
                   1.0f,
                   "'[[\"B\",-0.500]]', "},
        DamageCase{
            "AllZeroGivesEmptyList", {{"A", 0.0f, 0.0f}, {"B", 0.0f, 0.0f}}, 0.0f, 1.0f, "'[]', "},
        DamageCase{"SingleQuotesDoubled",
                   {{"Driver's door", 0.5f, 0.5f}, {"'", 0.25f, 0.25f}},
                   0.0f,
                   1.0f,
                   "'[[\"Driver''s door\",0.500],[\"''\",0.250]]', "}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The fractions 0.25 and 0.75 of the range from 2 to 4 give the limits 2.5 and 3.5. Both are
// allowed, since rounding to three decimals can land on them.
TEST(DamageListRangeTest, DrawsStayInsideTheChosenPartOfTheRange) {
  RunRandom random;
  random.Reseed(kSeed);
  VehicleSpecData data;
  data.Reset();
  data.AddType({"CAR1", {{"Hull", 2.0f, 4.0f}}});
  data.SetDamageRange(0.25f, 0.75f);
  const std::string prefix = "'[[\"Hull\",";
  const std::string suffix = "]]', ";
  for (int row = 0; row < 200; ++row) {
    const std::string list = data.MakeDamageList(0, random);
    ASSERT_EQ(list.substr(0, prefix.size()), prefix) << list;
    ASSERT_EQ(list.substr(list.size() - suffix.size()), suffix) << list;
    const std::string value =
        list.substr(prefix.size(), list.size() - prefix.size() - suffix.size());
    ASSERT_EQ(value.size(), 5u) << list;  // d.ddd
    const double number = std::stod(value);
    EXPECT_GE(number, 2.5) << list;
    EXPECT_LE(number, 3.5) << list;
  }
}

// Index 1 is the first one past the only type. Neither it nor -1 may touch the generator, so the
// seed stays as set.
TEST(DamageListRangeTest, UnknownTypeGivesEmptyListWithoutDrawing) {
  RunRandom random;
  random.Reseed(kSeed);
  VehicleSpecData data;
  data.Reset();
  data.AddType({"CAR1", {{"Hull", 2.0f, 4.0f}}});
  EXPECT_EQ(data.MakeDamageList(1, random), "'[]', ");
  EXPECT_EQ(data.MakeDamageList(-1, random), "'[]', ");
  EXPECT_EQ(random.Seed(), kSeed);
}

}  // namespace

}  // namespace tavrine
