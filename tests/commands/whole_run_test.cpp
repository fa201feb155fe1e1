// SELECT then Build SQL on a pinned clock, the SQL file compared byte for byte with a golden
// file. The clock fixes the seed, the seed fixes every draw, so each run writes the same bytes.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_test_fixture.h"
#include "commands/build_sql_command.h"
#include "commands/select_command.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

constexpr char kDistribution[] =
    "dynamic_vehicles = [\r\n"
    "[\"Car_A\",4],\r\n"
    "[\"O'Hara_Van\",3],\r\n"
    "[\"Bike_C\",3]\r\n"
    "];\r\n";

constexpr char kSpec[] =
    "SECTION , TYPES\r\n"
    "TYPE , CAR1\r\n"
    "Engine, 0.0, 1.0\r\n"
    "\"Fuel tank\", 0.0, 0.8\r\n"
    "Horn, 0.0, 0.0\r\n"
    "TYPE , END\r\n"
    "TYPE , VAN1\r\n"
    "Door'L, 0.1, 0.5\r\n"
    "Engine, 0.0, 1.0\r\n"
    "TYPE , END\r\n"
    "TYPE , BIKE\r\n"
    "Engine, 0.2, 0.9\r\n"
    "TYPE , END\r\n"
    "SECTION , END\r\n"
    "SECTION , VEHICLES\r\n"
    "Car_A , CAR1\r\n"
    "O'Hara_Van , VAN1\r\n"
    "Bike_C , BIKE\r\n"
    "SECTION , END\r\n";

struct WholeRun {
  std::string golden;
  int32_t vehicleCount;
  int32_t objectUidDigits;
  int32_t fuelMode;
  int32_t fuelMinimum;
  int32_t fuelMaximum;
  int32_t damageMode;
  int32_t damageMinimum;
  int32_t damageMaximum;
};

const std::vector<WholeRun> kWholeRuns = {
    {"random_fuel_random_damage_3", 3, 6, kFuelRandom, 10, 90, kDamageRandom, 0, 100},
    {"full_fuel_not_damaged_1", 1, 3, kFuelFull, 0, 100, kDamageNone, 0, 100},
    {"no_fuel_random_damage_3", 3, 5, kFuelNone, 0, 100, kDamageRandom, 25, 75},
};

class WholeRunTest : public CommandTest, public ::testing::WithParamInterface<WholeRun> {};

std::string GoldenPath(const std::string& name) {
  return std::string(TAVRINE_COMMANDS_TEST_DIR) + "/golden/" + name + ".sql";
}

TEST_P(WholeRunTest, MatchesGoldenFile) {
  const WholeRun& run = GetParam();
  LoadSettings({"[VEHICLE_SPEC_FILE] = specs.txt", "[SQL_FILE_START_LINES] = 2",
                "[SQL_START_LINE_1] = INSERT INTO `object_data` VALUES",
                "[SQL_FILE_STOP_LINES] = 1", "[SQL_STOP_LINE_1] = -- end of spawn"});
  const std::string distributionPath = Write("dynamic_vehicles.sqf", kDistribution);
  Write("specs.txt", kSpec);

  TypeDistribution distribution;
  VehicleSpecData specData;
  const SelectResult selected = RunSelect(
      Context(), [&](const std::string&, const std::string&) { return distributionPath; },
      distribution, specData);
  ASSERT_TRUE(selected.completed);

  BuildSqlForm form;
  form.vehicleCount = run.vehicleCount;
  form.startingObjectId = 100;
  form.objectUidDigits = run.objectUidDigits;
  form.fuelMode = run.fuelMode;
  form.fuelMinimum = run.fuelMinimum;
  form.fuelMaximum = run.fuelMaximum;
  form.damageMode = run.damageMode;
  form.damageMinimum = run.damageMinimum;
  form.damageMaximum = run.damageMaximum;
  form.scaleValuesMax = 100;
  form.mapRange = {0.0f, 500.0f, -250.0f, 250.0f};
  form.outputFileName = run.golden;
  int32_t state = selected.commandRandomState;
  messages_.clear();
  ASSERT_TRUE(RunBuildSql(Context(), form, distribution, specData, state));
  EXPECT_EQ(messages_.back(), "Spawned " + std::to_string(run.vehicleCount) + " vehicles.");

  const std::string actual = ReadBytes(moduleDirectory_ + run.golden + ".sql");
  const std::string expected = ReadBytes(GoldenPath(run.golden));
  if (actual != expected) {
    // Kept for inspection beside the test binary.
    std::ofstream(run.golden + ".actual.sql", std::ios::binary) << actual;
  }
  EXPECT_FALSE(expected.empty()) << GoldenPath(run.golden);
  EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Golden, WholeRunTest, ::testing::ValuesIn(kWholeRuns),
                         [](const auto& info) { return info.param.golden; });

}  // namespace
