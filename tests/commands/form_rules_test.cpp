#include "commands/form_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/number_text.h"
#include "tests/commands/command_test_fixture.h"

namespace {

const std::vector<std::string> kValidLines = {
    "[MAP_X_MIN] = -100",
    "[MAP_X_MAX] = 100",
    "[MAP_Y_MIN] = -50",
    "[MAP_Y_MAX] = 50",
    "[MIN_OUID_CHARS] = 4",
    "[MAX_OUID_CHARS] = 12",
    "[DEFAULT_OUID_DIGITS] = 8",
    "[DEFAULT_VEHICLE_FUEL] = FULL",
    "[DEFAULT_VEHICLE_DAMAGE] = NONE",
    "[SCALE_VALUES_MIN] = 0",
    "[SCALE_VALUES_MAX] = 50",
    "[DEFAULT_OUTPUT_FILENAME] = spawn",
};

class FormRulesTest : public CommandTest {};

// The settings that both front ends read give the form they both start with.
TEST_F(FormRulesTest, ValidSettingsGiveTheStartingForm) {
  LoadSettings(kValidLines);
  FormSettings settings;
  ASSERT_TRUE(ReadFormSettings(*config_, settings, sink_));
  EXPECT_TRUE(messages_.empty());
  const FormValues start = StartingFormValues(settings);
  EXPECT_EQ(start.vehicleCount, 0);
  EXPECT_EQ(start.mapRange.xMin, -100.0f);
  EXPECT_EQ(start.mapRange.yMax, 50.0f);
  EXPECT_EQ(start.objectUidDigits, 8);
  EXPECT_EQ(start.fuelMode, kFuelFull);
  EXPECT_EQ(start.damageMode, kDamageNone);
  EXPECT_EQ(start.fuelMinimum, 0);
  EXPECT_EQ(start.fuelMaximum, 50);
  EXPECT_EQ(start.damageMinimum, 0);
  EXPECT_EQ(start.damageMaximum, 50);
  EXPECT_EQ(start.startingObjectId, 1);
  EXPECT_EQ(start.outputFileName, "spawn");

  const BuildSqlForm form = MakeBuildSqlForm(settings, start);
  EXPECT_EQ(form.scaleValuesMax, 50);
  EXPECT_EQ(form.objectUidDigits, 8);
  EXPECT_EQ(form.outputFileName, "spawn");
}

// Without SQL_ROWS_PER_STATEMENT every row goes into one statement, as before the key existed.
TEST_F(FormRulesTest, RowsPerStatementReachBuildSqlOnlyWhenSet) {
  struct Case {
    std::vector<std::string> extraLines;
    int32_t rowsPerStatement;
  };
  const Case cases[] = {
      {{}, 0},
      {{"[SQL_ROWS_PER_STATEMENT] = 1000"}, 1000},
      {{"[SQL_ROWS_PER_STATEMENT] = 1", "[SQL_STATEMENT_LINES] = 0"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowsPerStatement);
    std::vector<std::string> lines = kValidLines;
    lines.insert(lines.end(), c.extraLines.begin(), c.extraLines.end());
    config_.reset();
    LoadSettings(lines);
    FormSettings settings;
    settings.rowsPerStatement = 77;  // left from an earlier read: every read sets it anew
    ASSERT_TRUE(ReadFormSettings(*config_, settings, sink_));
    EXPECT_EQ(settings.rowsPerStatement, c.rowsPerStatement);
    EXPECT_EQ(MakeBuildSqlForm(settings, StartingFormValues(settings)).rowsPerStatement,
              c.rowsPerStatement);
  }
  EXPECT_TRUE(messages_.empty());
}

// Both front ends start from the map range and the name as the form's boxes give them back:
// four decimals, and no more of the name than its box holds.
TEST_F(FormRulesTest, StartingValuesAreWhatTheBoxesGiveBack) {
  std::vector<std::string> lines = kValidLines;
  lines[0] = "[MAP_X_MIN] = -250.56789";
  lines[1] = "[MAP_X_MAX] = 100.00005";
  lines[3] = "[MAP_Y_MAX] = 49.99999";
  lines[11] = "[DEFAULT_OUTPUT_FILENAME] = " + std::string(50, 'a') + std::string(22, 'b');
  LoadSettings(lines);
  FormSettings settings;
  ASSERT_TRUE(ReadFormSettings(*config_, settings, sink_));
  const FormValues start = StartingFormValues(settings);
  EXPECT_EQ(start.mapRange.xMin, ParseReal("-250.5679"));
  EXPECT_EQ(start.mapRange.xMax, ParseReal("100.0001"));
  EXPECT_EQ(start.mapRange.yMin, -50.0f);
  EXPECT_EQ(start.mapRange.yMax, 50.0f);
  EXPECT_EQ(start.outputFileName, std::string(50, 'a') + std::string(9, 'b'));
  EXPECT_EQ(settings.defaultOutputFileName.size(), 72u);
}

TEST(OutputFilePathTest, FolderNameAndSqlAlwaysAppended) {
  const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
      {{"/opt/tavrine/", "vehicles"}, "/opt/tavrine/vehicles.sql"},
      {{"", "vehicles"}, "vehicles.sql"},
      {{"/opt/", "already.sql"}, "/opt/already.sql.sql"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(OutputFilePath(input.first, input.second), expected);
  }
}

// A failed check stops the reading: what was read before it stays, nothing after it is read.
TEST_F(FormRulesTest, AFailedCheckKeepsWhatWasReadBeforeIt) {
  std::vector<std::string> lines = kValidLines;
  lines[10] = "[SCALE_VALUES_MAX] = 0";
  LoadSettings(lines);
  FormSettings settings;
  EXPECT_FALSE(ReadFormSettings(*config_, settings, sink_));
  EXPECT_EQ(messages_,
            (std::vector<std::string>{
                "Error reading configuration data: Damage/Fuel range slider defaults range.",
                "Error reading configuration data: cannot run."}));
  EXPECT_EQ(settings.maxOuidChars, 12);
  EXPECT_EQ(settings.startingFuelMode, kFuelFull);
  EXPECT_EQ(settings.scaleValuesMax, 0);
  EXPECT_EQ(settings.defaultOutputFileName, "");
}

TEST(FormLimitsTest, ValuesAreHeldWithinTheirLimits) {
  FormSettings settings;
  settings.minOuidChars = 4;
  settings.maxOuidChars = 12;
  settings.scaleValuesMin = 0;
  settings.scaleValuesMax = 100;
  EXPECT_EQ(HeldObjectUidDigits(settings, 2), 4);
  EXPECT_EQ(HeldObjectUidDigits(settings, 20), 12);
  EXPECT_EQ(HeldObjectUidDigits(settings, 7), 7);
  EXPECT_EQ(SliderValue(settings, 30), 70);
  EXPECT_TRUE(SliderScale(settings).Holds(100));
  EXPECT_FALSE(SliderScale(settings).Holds(-1));
  // Limits out of order collapse onto the lower one, so a correction always ends.
  settings.maxOuidChars = 2;
  EXPECT_EQ(HeldObjectUidDigits(settings, 9), 4);
  const ValueLimits<float> crossed = MapAxisLimits(10.0f, -10.0f);
  EXPECT_EQ(crossed.lowest, 10.0f);
  EXPECT_EQ(crossed.highest, 10.0f);
  // A bound is compared as the form shows it.
  EXPECT_EQ(MapAxisLimits(0.00001f, 5.0f).lowest, 0.0f);
}

}  // namespace
