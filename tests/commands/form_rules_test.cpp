#include "commands/form_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/run_settings.h"
#include "config/config_store.h"
#include "config/number_text.h"
#include "tests/commands/command_test_fixture.h"

namespace tavrine {

namespace {

// Full fuel, no damage and a scale to 50, so that no value is the plain default.
Settings FullFuelUndamaged() {
  return With(With(With(With(ValidSettings(), "DEFAULT_VEHICLE_FUEL", "FULL"),
                        "DEFAULT_VEHICLE_DAMAGE", "NONE"),
                   "SCALE_VALUES_MAX", "50"),
              "DEFAULT_OUTPUT_FILENAME", "spawn");
}

constexpr const char* kCannotRun = "Error reading configuration data: cannot run.";
constexpr const char* kLocation = "Error reading configuration data: location range error.";
constexpr const char* kOuid = "Error reading configuration data: OUID character range error.";
constexpr const char* kSlider =
    "Error reading configuration data: Damage/Fuel range slider defaults range.";
constexpr const char* kStartLines =
    "Error reading configuration data: SQL_FILE_START_LINES range error.";
constexpr const char* kStopLines =
    "Error reading configuration data: SQL_FILE_STOP_LINES range error.";
constexpr const char* kStatementLines =
    "Error reading configuration data: SQL_STATEMENT_LINES range error.";
constexpr const char* kRowsPerStatement =
    "Error reading configuration data: SQL_ROWS_PER_STATEMENT range error.";

class FormRulesTest : public CommandTest {};

// The settings that both front ends read give the form they both start with.
TEST_F(FormRulesTest, ValidSettingsGiveTheStartingForm) {
  LoadSettings(FullFuelUndamaged());
  RunSettings settings;
  ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_));
  EXPECT_TRUE(messages_.empty());
  const FormValues start = StartingFormValues(settings.form);
  EXPECT_EQ(start.vehicleCount, 0);
  EXPECT_EQ(start.mapRange.xMin, -100.0f);
  EXPECT_EQ(start.mapRange.yMax, 50.0f);
  EXPECT_EQ(start.objectUidDigits, 8);
  EXPECT_EQ(start.fuelMode, FuelMode::kFull);
  EXPECT_EQ(start.damageMode, DamageMode::kNone);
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
    Settings extra;
    int32_t rowsPerStatement;
  };
  const Case cases[] = {
      {{}, 0},
      {{{"SQL_ROWS_PER_STATEMENT", "1000"}}, 1000},
      {{{"SQL_ROWS_PER_STATEMENT", "1"}, {"SQL_STATEMENT_LINES", "0"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rowsPerStatement);
    Settings settingsLines = FullFuelUndamaged();
    settingsLines.insert(settingsLines.end(), c.extra.begin(), c.extra.end());
    config_.reset();
    LoadSettings(settingsLines);
    RunSettings settings;
    settings.framing.rowsPerStatement = 77;  // left from an earlier read: every read sets it anew
    ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_));
    EXPECT_EQ(settings.framing.rowsPerStatement, c.rowsPerStatement);
    EXPECT_EQ(MakeBuildSqlForm(settings, StartingFormValues(settings.form)).rowsPerStatement,
              c.rowsPerStatement);
  }
  EXPECT_TRUE(messages_.empty());
}

// Both front ends start from the map range and the name as the form's boxes give them back:
// four decimals, and no more of the name than its box holds.
TEST_F(FormRulesTest, StartingValuesAreWhatTheBoxesGiveBack) {
  LoadSettings(With(
      With(With(With(FullFuelUndamaged(), "MAP_X_MIN", "-250.56789"), "MAP_X_MAX", "100.00005"),
           "MAP_Y_MAX", "49.99999"),
      "DEFAULT_OUTPUT_FILENAME", std::string(50, 'a') + std::string(22, 'b')));
  RunSettings settings;
  ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_));
  const FormValues start = StartingFormValues(settings.form);
  EXPECT_EQ(start.mapRange.xMin, ParseReal("-250.5679"));
  EXPECT_EQ(start.mapRange.xMax, ParseReal("100.0001"));
  EXPECT_EQ(start.mapRange.yMin, -50.0f);
  EXPECT_EQ(start.mapRange.yMax, 50.0f);
  EXPECT_EQ(start.outputFileName, std::string(50, 'a') + std::string(9, 'b'));
  EXPECT_EQ(settings.form.defaultOutputFileName.size(), 72u);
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
  LoadSettings(With(FullFuelUndamaged(), "SCALE_VALUES_MAX", "0"));
  RunSettings settings;
  EXPECT_FALSE(ReadRunSettings(*config_, settings, sink_));
  EXPECT_EQ(messages_, (std::vector<std::string>{kSlider, kCannotRun}));
  EXPECT_EQ(settings.form.maxOuidChars, 12);
  EXPECT_EQ(settings.form.startingFuelMode, FuelMode::kFull);
  EXPECT_EQ(settings.form.scaleValuesMax, 0);
  EXPECT_EQ(settings.form.defaultOutputFileName, "");
}

// SELECT and Build SQL after the reset that follows a failed start take the spec file and the SQL
// file's lines as the settings give them: those are read whatever the checks say, but a line
// count beyond its range gives no lines, not hours of them.
TEST_F(FormRulesTest, SpecFileAndSqlLinesAreReadWhateverTheChecksSay) {
  Settings lines = With(ValidSettings(), "MAP_X_MIN", "101");
  for (const auto& [key, value] : Settings{{"SQL_FILE_START_LINES", "2"},
                                           {"SQL_START_LINE_2", "second"},
                                           {"SQL_STATEMENT_LINES", "1"},
                                           {"SQL_STATEMENT_LINE_1", "next"},
                                           {"SQL_FILE_STOP_LINES", "1001"},
                                           {"SQL_STOP_LINE_1", "never"}}) {
    lines = With(lines, key, value);
  }
  LoadSettings(lines);
  RunSettings settings;
  EXPECT_FALSE(ReadRunSettings(*config_, settings, sink_));
  EXPECT_EQ(messages_, (std::vector<std::string>{kLocation, kCannotRun}));
  EXPECT_EQ(settings.vehicleSpecFile, "VehicleSpecs.txt");
  EXPECT_EQ(settings.framing.opening, (std::vector<std::string>{"", "second"}));
  EXPECT_EQ(settings.framing.statement, std::vector<std::string>{"next"});
  EXPECT_EQ(settings.framing.closing, std::vector<std::string>{});
  // The checks stopped before the digit limits.
  EXPECT_EQ(settings.form.minOuidChars, 0);
}

// Settings files that cannot be used say so in one line, and none of the form's values is read;
// the spec file and the SQL file's lines are, as far as the defaults file gives them.
TEST_F(FormRulesTest, UnusableSettingsFilesLeaveTheFormUnread) {
  WriteSettingsFiles(directory_, With(ValidSettings(), "SQL_FILE_START_LINES", "1"));
  std::filesystem::remove(directory_.PathOf(kOverrideFileName));
  const ConfigStore config(moduleDirectory_ + std::string(kDefaultsFileName));
  ASSERT_TRUE(config.DefaultsLoaded());
  RunSettings settings;
  EXPECT_FALSE(ReadRunSettings(config, settings, sink_));
  EXPECT_EQ(messages_,
            std::vector<std::string>{"Error locating or opening configuration data: cannot run."});
  EXPECT_EQ(settings.vehicleSpecFile, "VehicleSpecs.txt");
  EXPECT_EQ(settings.framing.opening, std::vector<std::string>{""});
  EXPECT_EQ(settings.form.mapBounds.xMax, 0.0f);
  EXPECT_EQ(settings.form.defaultOutputFileName, "");
}

// Each failed check reports itself and that the tool cannot run; the first failed check is the
// only one reported.
TEST_F(FormRulesTest, InvalidSettingsReportTheFirstFailedCheckOnly) {
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> messages;
  };
  const Settings valid = ValidSettings();
  const Case cases[] = {
      {"x bounds crossed", With(valid, "MAP_X_MIN", "101"), {kLocation, kCannotRun}},
      {"y bounds crossed", With(valid, "MAP_Y_MAX", "-51"), {kLocation, kCannotRun}},
      {"ouid max below min", With(valid, "MAX_OUID_CHARS", "3"), {kOuid, kCannotRun}},
      {"default below min", With(valid, "DEFAULT_OUID_DIGITS", "3"), {kOuid, kCannotRun}},
      {"default above max", With(valid, "DEFAULT_OUID_DIGITS", "13"), {kOuid, kCannotRun}},
      {"scale equal", With(valid, "SCALE_VALUES_MAX", "0"), {kSlider, kCannotRun}},
      {"scale crossed", With(valid, "SCALE_VALUES_MIN", "200"), {kSlider, kCannotRun}},
      {"scale missing",
       Without(Without(valid, "SCALE_VALUES_MIN"), "SCALE_VALUES_MAX"),
       {kSlider, kCannotRun}},
      {"map and ouid wrong",
       With(With(valid, "MAP_X_MIN", "101"), "MIN_OUID_CHARS", "20"),
       {kLocation, kCannotRun}},
      // Too large for single precision: infinity, in order or not.
      {"x max beyond single", With(valid, "MAP_X_MAX", "1e39"), {kLocation, kCannotRun}},
      {"x min beyond single", With(valid, "MAP_X_MIN", "-1e39"), {kLocation, kCannotRun}},
      {"y bounds both infinite",
       With(With(valid, "MAP_Y_MIN", "1e39"), "MAP_Y_MAX", "1e39"),
       {kLocation, kCannotRun}},
      {"y min beyond double", With(valid, "MAP_Y_MIN", "-1e400"), {kLocation, kCannotRun}},
      {"ouid min 0", With(valid, "MIN_OUID_CHARS", "0"), {kOuid, kCannotRun}},
      {"ouid all 0",
       With(With(With(valid, "MIN_OUID_CHARS", "0"), "MAX_OUID_CHARS", "0"), "DEFAULT_OUID_DIGITS",
            "0"),
       {kOuid, kCannotRun}},
      {"ouid min negative", With(valid, "MIN_OUID_CHARS", "-3"), {kOuid, kCannotRun}},
      {"ouid keys missing",
       Without(Without(Without(valid, "MIN_OUID_CHARS"), "MAX_OUID_CHARS"), "DEFAULT_OUID_DIGITS"),
       {kOuid, kCannotRun}},
      {"scale min negative", With(valid, "SCALE_VALUES_MIN", "-1"), {kSlider, kCannotRun}},
      {"scale max 0 over negative min",
       With(With(valid, "SCALE_VALUES_MIN", "-10"), "SCALE_VALUES_MAX", "0"),
       {kSlider, kCannotRun}},
      // Counts of lines beyond a thousand would keep Build SQL writing for hours.
      {"start lines 1001", With(valid, "SQL_FILE_START_LINES", "1001"), {kStartLines, kCannotRun}},
      {"start lines 2147483647",
       With(valid, "SQL_FILE_START_LINES", "2147483647"),
       {kStartLines, kCannotRun}},
      {"stop lines 1001", With(valid, "SQL_FILE_STOP_LINES", "1001"), {kStopLines, kCannotRun}},
      {"stop lines 2147483647",
       With(valid, "SQL_FILE_STOP_LINES", "2147483647"),
       {kStopLines, kCannotRun}},
      {"statement lines 1001",
       With(valid, "SQL_STATEMENT_LINES", "1001"),
       {kStatementLines, kCannotRun}},
      {"statement lines 2147483647",
       With(valid, "SQL_STATEMENT_LINES", "2147483647"),
       {kStatementLines, kCannotRun}},
      {"statement lines negative",
       With(valid, "SQL_STATEMENT_LINES", "-1"),
       {kStatementLines, kCannotRun}},
      {"rows per statement 0",
       With(valid, "SQL_ROWS_PER_STATEMENT", "0"),
       {kRowsPerStatement, kCannotRun}},
      {"rows per statement negative",
       With(valid, "SQL_ROWS_PER_STATEMENT", "-1000"),
       {kRowsPerStatement, kCannotRun}},
      {"rows per statement not a number",
       With(valid, "SQL_ROWS_PER_STATEMENT", "many"),
       {kRowsPerStatement, kCannotRun}},
      {"rows per statement blank",
       With(valid, "SQL_ROWS_PER_STATEMENT", "(blank)"),
       {kRowsPerStatement, kCannotRun}},
      {"slider and line count wrong",
       With(With(valid, "SCALE_VALUES_MAX", "0"), "SQL_FILE_STOP_LINES", "5000"),
       {kSlider, kCannotRun}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    LoadSettings(c.settings);
    RunSettings settings;
    EXPECT_FALSE(ReadRunSettings(*config_, settings, sink_));
    EXPECT_EQ(messages_, c.messages);
  }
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

}  // namespace tavrine
