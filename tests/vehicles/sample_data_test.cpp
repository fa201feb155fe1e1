/*
 * Checks that the data files in the checkout are well formed and agree with each other. The first
 * two tests read the spec and distribution files in place and look up classes of one in the other.
 * The fixture's tests open copies of the two settings files through a ConfigStore, then check
 * value ranges, the spec file that the settings name, and the numbered SQL lines that frame the
 * output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config_store.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/temp_folder.h"
#include "vehicles/split_fields.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

const std::string kDataDir = CheckoutPath("data");
// A class whose name holds a single quote, so that the SQL quoting is exercised end to end.
const std::string kQuotedClass = "Hunter's_Pickup";

TEST(SampleDataTest, SpecFileReadsWithEveryKindOfVehicle) {
  VehicleSpecData specs;
  // Stops the test on a failed read, so that the checks below don't add failures that merely
  // follow from it.
  ASSERT_TRUE(specs.ReadFile(kDataDir + "/VehicleSpecs.txt")) << specs.ErrorText();
  EXPECT_GE(specs.Types().size(), 8u);
  EXPECT_GE(specs.Vehicles().size(), 40u);
  EXPECT_GE(specs.FindTypeIndex("BIKE"), 0);
  EXPECT_GE(specs.FindVehicleIndex(kQuotedClass), 0);
  for (std::size_t t = 0; t < specs.Types().size(); ++t) {
    const VehicleType& type = specs.Types()[t];
    // A lookup gives one index per name, so if a name stood at 2 and 5, at least one of those two
    // passes would fail, whichever entry the search finds.
    EXPECT_EQ(specs.FindTypeIndex(type.name), static_cast<int32_t>(t)) << "TYPE defined twice";
    for (const TypeFeature& feature : type.features) {
      EXPECT_FALSE(feature.name.empty()) << type.name;
      // Equal bounds pass, so a feature may have a fixed value.
      EXPECT_LE(feature.lowValue, feature.highValue) << type.name << " " << feature.name;
    }
  }
  for (std::size_t v = 0; v < specs.Vehicles().size(); ++v) {
    const VehicleSpec& vehicle = specs.Vehicles()[v];
    EXPECT_EQ(specs.FindVehicleIndex(vehicle.className), static_cast<int32_t>(v))
        << vehicle.className << " listed twice";
  }
}

TEST(SampleDataTest, EveryDistributionClassStandsInTheSpecFile) {
  TypeDistribution distribution;
  ASSERT_TRUE(distribution.ReadFile(kDataDir + "/dynamic_vehicles.sqf")) << distribution.errorText;
  VehicleSpecData specs;
  ASSERT_TRUE(specs.ReadFile(kDataDir + "/VehicleSpecs.txt")) << specs.ErrorText();

  EXPECT_GE(distribution.entryCount, 20);
  // The fractions run up to the whole at the last entry; the tolerance leaves room for float
  // rounding.
  EXPECT_NEAR(distribution.entries.back().cumulativeFraction, 1.0f, 1e-6f);
  // The loop proves only that listed classes are in the spec file. This flag also catches the
  // quoted class being dropped from the distribution.
  bool quotedClassListed = false;
  for (const DistributionEntry& entry : distribution.entries) {
    EXPECT_GE(specs.FindVehicleIndex(entry.className), 0) << entry.className;
    quotedClassListed = quotedClassListed || entry.className == kQuotedClass;
  }
  EXPECT_TRUE(quotedClassListed);
}

// The settings are read from copies: the store rewrites the override file when it goes.
class SampleSettingsTest : public testing::Test {
 protected:
  // The copies keep their names because the defaults file refers to the override file by name. A
  // failed copy throws and so fails the test.
  void SetUp() override {
    for (const char* name : {"Tavrine.defaults", "Tavrine.overrides"}) {
      std::filesystem::copy_file(kDataDir + "/" + name, folder.PathOf(name));
    }
  }
  // Outlives the store, which is a local of each test body, so the folder is still there when the
  // store writes on its way out.
  TempFolder folder;
};

TEST_F(SampleSettingsTest, EverySettingIsGivenAndPassesItsCheck) {
  ConfigStore store(folder.PathOf("Tavrine.defaults"));
  ASSERT_TRUE(store.DefaultsLoaded());
  ASSERT_TRUE(store.OverridesLoaded());

  for (const char* key :
       {"MAP_X_MIN", "MAP_X_MAX", "MAP_Y_MIN", "MAP_Y_MAX", "MIN_OUID_CHARS", "MAX_OUID_CHARS",
        "DEFAULT_OUID_DIGITS", "DEFAULT_VEHICLE_FUEL", "DEFAULT_VEHICLE_DAMAGE", "SCALE_VALUES_MIN",
        "SCALE_VALUES_MAX", "DEFAULT_OUTPUT_FILENAME", "VEHICLE_SPEC_FILE",
        "PROGRAM_CONFIG_FILE_NAME", "SQL_FILE_START_LINES", "SQL_FILE_STOP_LINES"}) {
    EXPECT_FALSE(store.GetText(key).empty()) << key;
  }
  // The fallbacks are the wrong way round on purpose: with both keys unreadable the check becomes
  // 1 < 0 and fails instead of passing unnoticed.
  EXPECT_LT(store.GetReal("MAP_X_MIN", 1.0f), store.GetReal("MAP_X_MAX", 0.0f));
  EXPECT_LT(store.GetReal("MAP_Y_MIN", 1.0f), store.GetReal("MAP_Y_MAX", 0.0f));
  const int32_t minDigits = store.GetInt("MIN_OUID_CHARS", 1);
  const int32_t maxDigits = store.GetInt("MAX_OUID_CHARS", 0);
  const int32_t digits = store.GetInt("DEFAULT_OUID_DIGITS", -1);
  EXPECT_LE(minDigits, digits);
  EXPECT_LE(digits, maxDigits);
  // Eighteen nines stay below the signed 64-bit maximum of 9223372036854775807; nineteen nines
  // would exceed it.
  EXPECT_LE(maxDigits, 18) << "object UIDs are written as numbers and must fit 64 bits";
  EXPECT_LT(store.GetInt("SCALE_VALUES_MIN", 1), store.GetInt("SCALE_VALUES_MAX", 0));
  const std::vector<std::string> fuelModes = {"EMPTY", "RANDOM", "FULL"};
  EXPECT_NE(std::find(fuelModes.begin(), fuelModes.end(), store.GetText("DEFAULT_VEHICLE_FUEL")),
            fuelModes.end());
  const std::vector<std::string> damageModes = {"RANDOM", "NONE"};
  EXPECT_NE(
      std::find(damageModes.begin(), damageModes.end(), store.GetText("DEFAULT_VEHICLE_DAMAGE")),
      damageModes.end());
  // Looked up in the checkout's data directory, since the fixture doesn't copy the spec file.
  EXPECT_TRUE(std::filesystem::exists(kDataDir + "/" + store.GetText("VEHICLE_SPEC_FILE")));
  EXPECT_EQ(store.GetText("PROGRAM_CONFIG_FILE_NAME"), "Tavrine.overrides");
}

TEST_F(SampleSettingsTest, SqlLinesFrameAnInsertOfTwelveColumns) {
  ConfigStore store(folder.PathOf("Tavrine.defaults"));
  ASSERT_TRUE(store.DefaultsLoaded());
  const struct {
    const char* countKey;
    const char* lineKey;
  } frames[] = {{"SQL_FILE_START_LINES", "SQL_START_LINE_"},
                {"SQL_FILE_STOP_LINES", "SQL_STOP_LINE_"}};
  std::string insert;
  for (const auto& frame : frames) {
    const int32_t lines = store.GetInt(frame.countKey, 0);
    EXPECT_GE(lines, 1) << frame.countKey;
    // Line keys count from 1: a count of 2 reads SQL_START_LINE_1 and SQL_START_LINE_2.
    for (int32_t i = 1; i <= lines; ++i) {
      const std::string line = store.GetText(frame.lineKey + std::to_string(i));
      EXPECT_FALSE(line.empty()) << frame.lineKey << i;
      if (line.starts_with("INSERT INTO world_objects (")) {
        insert = line;
      }
    }
  }
  // The cut below needs a "(", which the prefix matched above guarantees once a line was found.
  ASSERT_FALSE(insert.empty());
  EXPECT_TRUE(insert.ends_with(") VALUES")) << insert;
  // For "INSERT INTO world_objects (a,b) VALUES" the parentheses are at 26 and 30, so 3 characters
  // from 27 are taken: "a,b".
  const std::string columns =
      insert.substr(insert.find('(') + 1, insert.find(')') - insert.find('(') - 1);
  std::vector<std::string> names;
  EXPECT_EQ(SplitFields(columns, names, false), 12) << columns;
}

// Every statement after the first opens as the first does, and holds few enough rows for a stock
// database server.
TEST_F(SampleSettingsTest, StatementsRepeatTheOpeningInsert) {
  ConfigStore store(folder.PathOf("Tavrine.defaults"));
  ASSERT_TRUE(store.DefaultsLoaded());
  EXPECT_EQ(store.GetInt("SQL_STATEMENT_LINES", 0), 1);
  // Ties the repeated statement to the second start line; moving the INSERT within the start lines
  // means changing this key too.
  EXPECT_EQ(store.GetText("SQL_STATEMENT_LINE_1"), store.GetText("SQL_START_LINE_2"));
  const int32_t rows = store.GetInt("SQL_ROWS_PER_STATEMENT", 0);
  // The fallback of 0 makes a missing row count fail here.
  EXPECT_GE(rows, 1);
  EXPECT_LE(rows, 10000);
}

}  // namespace

}  // namespace tavrine
