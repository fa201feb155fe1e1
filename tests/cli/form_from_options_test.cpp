/*
 * Checks how command-line options are laid over a form: StartingFormValues fills a form from
 * FormSettings, then TakeOptionsIntoForm writes the given options into it. An empty optional means
 * the options were taken, and a string is the refusal shown to the user. The first two tests and
 * the last expect options to be taken and then read the form; the table in between expects exact
 * refusal texts. No state passes between tests, since SampleSettings and Required build new
 * objects on each call.
 */
#include "cli/form_from_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavrine {

namespace {

// Bounds 0..15360 on both axes, digits 4..18 (default 12), scale 0..100, random fuel and damage.
FormSettings SampleSettings() {
  FormSettings settings;
  // The order is X minimum, X maximum, Y minimum, Y maximum, the same as in the MapRange values
  // below; swapping the middle two would still compile.
  settings.mapBounds = {0.0f, 15360.0f, 0.0f, 15360.0f};
  settings.minOuidChars = 4;
  settings.maxOuidChars = 18;
  settings.defaultOuidDigits = 12;
  // Random is the starting mode for both, so a test that gives a range without a mode still
  // reaches the scale check and not the "applies only with" refusal.
  settings.startingFuelMode = FuelMode::kRandom;
  settings.startingDamageMode = DamageMode::kRandom;
  settings.scaleValuesMin = 0;
  settings.scaleValuesMax = 100;
  settings.defaultOutputFileName = "tavrine_spawn";
  return settings;
}

// Base options that the tests extend with the one under test; the count of 3 is read back in the
// first test.
CliOptions Required() {
  CliOptions options;
  options.distributionFile = "d.sqf";
  options.vehicleCount = 3;
  return options;
}

TEST(FormFromOptionsTest, NothingGivenLeavesTheFormAsItStarts) {
  const FormSettings settings = SampleSettings();
  FormValues values = StartingFormValues(settings);
  // ASSERT stops the test here on a refusal, so the field checks below describe only a form that
  // was taken.
  ASSERT_EQ(TakeOptionsIntoForm(Required(), settings, values), std::nullopt);
  EXPECT_EQ(values.vehicleCount, 3);
  EXPECT_EQ(values.mapRange.xMax, 15360.0f);
  EXPECT_EQ(values.objectUidDigits, 12);
  EXPECT_EQ(values.fuelMode, FuelMode::kRandom);
  // The range options were not given, so the ends of the slider scale, 0 and 100, stand as the
  // range.
  EXPECT_EQ(values.fuelMinimum, 0);
  EXPECT_EQ(values.fuelMaximum, 100);
  EXPECT_EQ(values.damageMaximum, 100);
  // SampleSettings sets no starting ID, so 1 comes from the defaults.
  EXPECT_EQ(values.startingObjectId, 1);
  EXPECT_EQ(values.outputFileName, "tavrine_spawn");
}

TEST(FormFromOptionsTest, ValuesAtTheLimitsAreTaken) {
  const FormSettings settings = SampleSettings();
  FormValues values = StartingFormValues(settings);
  CliOptions options = Required();
  // Both axes have equal ends that lie on a bound, so the bounds must be inclusive and a minimum
  // equal to its maximum must not count as crossed.
  options.map = MapRange{15360.0f, 15360.0f, 0.0f, 0.0f};
  options.fuelMode = FuelMode::kRandom;
  options.fuelRange = ValueRange{100, 100};
  options.damageMode = DamageMode::kRandom;
  options.damageRange = ValueRange{0, 0};
  options.objectUidDigits = 4;
  // The largest 32-bit signed value; one more would not fit an int of that size.
  options.startingObjectId = 2147483647;
  ASSERT_EQ(TakeOptionsIntoForm(options, settings, values), std::nullopt);
  EXPECT_EQ(values.mapRange.xMin, 15360.0f);
  EXPECT_EQ(values.mapRange.yMax, 0.0f);
  EXPECT_EQ(values.fuelMinimum, 100);
  EXPECT_EQ(values.damageMaximum, 0);
  EXPECT_EQ(values.objectUidDigits, 4);
  EXPECT_EQ(values.startingObjectId, 2147483647);
}

// Where the window would correct a value, the command line refuses it and says what is allowed.
TEST(FormFromOptionsTest, ValuesBeyondTheirLimitsAreRefusedWithTheAllowedRange) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*set)(CliOptions&);
    const char* refusal;
  };
  const Case cases[] = {
      {"x below the bounds",
       [](CliOptions& o) {
         o.map = MapRange{-1, 10, 0, 10};
       },
       "--map: X minimum -1.0000 is outside the map bounds 0.0000 to 15360.0000"},
      {"y above the bounds",
       [](CliOptions& o) {
         // A float holds 15360.5 exactly, so the refusal can print 15360.5000 without a rounding
         // tail.
         o.map = MapRange{0, 10, 0, 15360.5f};
       },
       "--map: Y maximum 15360.5000 is outside the map bounds 0.0000 to 15360.0000"},
      {"x crossed",
       [](CliOptions& o) {
         // Both ends lie within the bounds, which leaves the crossing as the only reason to
         // refuse.
         o.map = MapRange{20, 10, 0, 10};
       },
       "--map: X minimum 20.0000 is above X maximum 10.0000"},
      {"y crossed",
       [](CliOptions& o) {
         o.map = MapRange{0, 10, 9, 8};
       },
       "--map: Y minimum 9.0000 is above Y maximum 8.0000"},
      {"fuel range off the scale",
       [](CliOptions& o) {
         o.fuelRange = ValueRange{-1, 50};
       },
       "--fuel-range: -1 is outside the slider scale 0 to 100"},
      {"fuel range crossed",
       [](CliOptions& o) {
         o.fuelRange = ValueRange{60, 50};
       },
       "--fuel-range: minimum 60 is above maximum 50"},
      {"fuel range without random fuel",
       [](CliOptions& o) {
         // 1 to 2 is a valid range on the scale, so only the mode can cause this refusal.
         o.fuelMode = FuelMode::kFull;
         o.fuelRange = ValueRange{1, 2};
       },
       "--fuel-range applies only with --fuel random"},
      {"damage range off the scale",
       [](CliOptions& o) {
         o.damageRange = ValueRange{0, 101};
       },
       "--damage-range: 101 is outside the slider scale 0 to 100"},
      {"damage range without random damage",
       [](CliOptions& o) {
         o.damageMode = DamageMode::kNone;
         o.damageRange = ValueRange{1, 2};
       },
       "--damage-range applies only with --damage random"},
      {"digits below", [](CliOptions& o) { o.objectUidDigits = 3; },
       "--uid-digits: 3 is outside 4 to 18 (MIN_OUID_CHARS to MAX_OUID_CHARS)"},
      {"digits above", [](CliOptions& o) { o.objectUidDigits = 19; },
       "--uid-digits: 19 is outside 4 to 18 (MIN_OUID_CHARS to MAX_OUID_CHARS)"},
  };
  const FormSettings settings = SampleSettings();
  for (const Case& c : cases) {
    // Options and form are built anew in each turn, so nothing set by one row reaches the next.
    CliOptions options = Required();
    c.set(options);
    FormValues values = StartingFormValues(settings);
    // An empty optional never equals a string, so options that are wrongly taken fail here too.
    EXPECT_EQ(TakeOptionsIntoForm(options, settings, values), std::string(c.refusal)) << c.name;
  }
}

// The bounds are compared as the form shows them, as the window's clamp compares them.
TEST(FormFromOptionsTest, BoundsCountAsTheFormShowsThem) {
  FormSettings settings = SampleSettings();
  // Compared as raw floats, 0.0 would lie below 0.00001 and be refused; at four decimals both are
  // 0.0000, so the typed 0.0 is within bounds.
  settings.mapBounds.xMin = 0.00001f;  // shown as 0.0000
  FormValues values = StartingFormValues(settings);
  CliOptions options = Required();
  options.map = MapRange{0.0f, 10.0f, 0.0f, 10.0f};
  EXPECT_EQ(TakeOptionsIntoForm(options, settings, values), std::nullopt);
  EXPECT_EQ(values.mapRange.xMin, 0.0f);
}

}  // namespace

}  // namespace tavrine
