// Whole runs through the dialog on the in-memory window: SELECT, a vehicle count, the modes and
// sliders, Build SQL; the SQL file compared byte for byte with a golden file. The pinned clock
// fixes the seed, the seed fixes every draw, so each run writes the same bytes.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/control_ids.h"
#include "app/tavrine_dlg.h"
#include "command_test_fixture.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

struct WholeRun {
  std::string golden;
  std::string vehicleCount;
  std::string objectUidDigits;
  int fuelRadio;
  int32_t fuelMinimum;
  int32_t fuelMaximum;
  int damageRadio;
  int32_t damageMinimum;
  int32_t damageMaximum;
  Settings moreSettings = {};
  // The text of the one world file beside the settings; none when empty.
  std::string world = {};
};

void PrintTo(const WholeRun& c, std::ostream* os) {
  *os << c.golden;
}

// A world that holds every UID of two digits in the rows' instance (11) but `free`, and every one
// in another instance, which does not count. Its IDs lie past the rows'.
std::string WorldHoldingUidsBut(const std::vector<int>& free) {
  std::string text = "INSERT INTO `object_data` VALUES\n";
  int64_t id = 1000;
  for (const int instance : {11, 12}) {
    for (int uid = 0; uid < 100; ++uid) {
      if (instance == 11 && std::find(free.begin(), free.end(), uid) != free.end()) continue;
      text += id == 1000 ? "\t(" : ",\n\t(";
      text += std::to_string(id++) + ", " + std::to_string(uid) + ", " + std::to_string(instance);
      text +=
          ", 'Car_A', '2014-08-26 09:05:03', '2014-08-26 09:05:03', 0, '[0,[10.00,10.00,0.0]]', "
          "'[]', '[]', 0.0, 0.00000)";
    }
  }
  return text + ";\n";
}

const std::vector<WholeRun> kWholeRuns = {
    {"random_fuel_random_damage_3", "3", "6", ControlId::kRandomFuel, 10, 90,
     ControlId::kRandomDamage, 0, 100},
    {"full_fuel_not_damaged_1", "1", "3", ControlId::kFullFuel, 0, 100, ControlId::kNotDamaged, 0,
     100},
    {"no_fuel_random_damage_3", "3", "5", ControlId::kNoFuel, 0, 100, ControlId::kRandomDamage, 25,
     75},
    // Seven rows in statements of three: two full statements and one of a single row.
    {"random_fuel_statements_of_3_7",
     "7",
     "4",
     ControlId::kRandomFuel,
     0,
     100,
     ControlId::kRandomDamage,
     0,
     100,
     {{"SQL_ROWS_PER_STATEMENT", "3"},
      {"SQL_STATEMENT_LINES", "2"},
      {"SQL_STATEMENT_LINE_1", "-- next statement"},
      {"SQL_STATEMENT_LINE_2", "INSERT INTO `object_data` VALUES"}}},
    // Seven rows of two-digit UIDs beside a world that leaves ten of them: most draws are drawn
    // again, each from where the last one left the random state.
    {"world_leaves_ten_uids_7",
     "7",
     "2",
     ControlId::kRandomFuel,
     0,
     100,
     ControlId::kRandomDamage,
     0,
     100,
     {{"WORLD_FILES", "1"}, {"WORLD_FILE_1", "world.sql"}},
     WorldHoldingUidsBut({3, 17, 28, 36, 45, 59, 64, 71, 88, 92})},
};

constexpr int32_t kScaleValuesMax = 100;

class WholeRunTest : public ::testing::TestWithParam<WholeRun> {
 protected:
  void TearDown() override {
    window_.Detach();
    dialog_.reset();
  }

  // A slider's value is the scale's upper end less its position.
  void SetSliderValue(int id, int32_t value) {
    ASSERT_TRUE(window_.ReleaseSlider(id, kScaleValuesMax - value));
  }

  PinnedClock clock_{PinnedLocalTime()};
  TempModuleDirectory directory_;
  FakeDialogWindow window_;
  std::unique_ptr<CTavrineDlg> dialog_;
};

std::string GoldenPath(const std::string& name) {
  return CheckoutPath("tests/commands/golden/") + name + ".sql";
}

TEST_P(WholeRunTest, MatchesGoldenFile) {
  const WholeRun& run = GetParam();
  Settings settings = {
      {"MAP_X_MIN", "0"},
      {"MAP_X_MAX", "500"},
      {"MAP_Y_MIN", "-250"},
      {"MAP_Y_MAX", "250"},
      {"MIN_OUID_CHARS", "1"},
      {"MAX_OUID_CHARS", "12"},
      {"DEFAULT_OUID_DIGITS", "4"},
      {"DEFAULT_VEHICLE_FUEL", "RANDOM"},
      {"DEFAULT_VEHICLE_DAMAGE", "RANDOM"},
      {"SCALE_VALUES_MIN", "0"},
      {"SCALE_VALUES_MAX", "100"},
      {"DEFAULT_OUTPUT_FILENAME", run.golden},
      {"VEHICLE_SPEC_FILE", "specs.txt"},
      {"SQL_FILE_START_LINES", "2"},
      {"SQL_START_LINE_1", "INSERT INTO `object_data` VALUES"},
      {"SQL_FILE_STOP_LINES", "1"},
      {"SQL_STOP_LINE_1", "-- end of spawn"},
  };
  settings.insert(settings.end(), run.moreSettings.begin(), run.moreSettings.end());
  WriteSettingsFiles(directory_, settings);
  directory_.WriteFile("dynamic_vehicles.sqf",
                       DistributionText({{"Car_A", 4}, {"O'Hara_Van", 3}, {"Bike_C", 3}}));
  directory_.WriteFile("specs.txt", kSpecText);
  if (!run.world.empty()) directory_.WriteFile("world.sql", run.world);

  dialog_ = std::make_unique<CTavrineDlg>(window_, directory_.Environment(clock_.Source()));
  window_.Attach(*dialog_);
  dialog_->OnInitDialog();
  window_.QueueChooserAnswer(directory_.Path() + "dynamic_vehicles.sqf");
  ASSERT_TRUE(window_.Click(ControlId::kSelect));
  ASSERT_TRUE(window_.Type(ControlId::kVehicleCount, run.vehicleCount));
  ASSERT_TRUE(window_.Type(ControlId::kStartingObjectId, "100"));
  ASSERT_TRUE(window_.Type(ControlId::kObjectUidDigits, run.objectUidDigits));
  ASSERT_TRUE(window_.Click(run.fuelRadio));
  ASSERT_TRUE(window_.Click(run.damageRadio));
  if (run.fuelRadio == ControlId::kRandomFuel) {
    SetSliderValue(ControlId::kFuelMin, run.fuelMinimum);
    SetSliderValue(ControlId::kFuelMax, run.fuelMaximum);
  }
  if (run.damageRadio == ControlId::kRandomDamage) {
    SetSliderValue(ControlId::kDamageMin, run.damageMinimum);
    SetSliderValue(ControlId::kDamageMax, run.damageMaximum);
  }
  ASSERT_TRUE(window_.Click(ControlId::kBuildSql));

  const std::vector<std::string> messages = window_.Lines(ControlId::kMessages);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Spawned " + run.vehicleCount + " vehicles.");

  const std::string actual = directory_.ReadFile(run.golden + ".sql");
  const std::string expected = ReadFileBytes(GoldenPath(run.golden));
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

}  // namespace tavrine
