/*
 * Runs RunBuildSql on small pinned inputs and checks the .sql file it leaves, the messages it
 * sends and the random state it ends in. The fixture holds the form, distribution, spec data and
 * random source; a test typically loads the inputs, adjusts the form, runs the build, then reads
 * the file back as lines or parsed rows. messages_ and random_ carry over between runs inside one
 * test, so a test that repeats a run clears or reseeds them where its checks need a fresh start.
 * Further tests pass a listener that watches or stops the build, or make writing fail and check
 * what remains on disk.
 */
#include "commands/build_sql_command.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_test_fixture.h"
#include "config/run_random.h"
#include "sql_row.h"
#include "tests/support/skip_on_windows.h"
#include "tests/support/text_lines.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// A distribution file of these classes, three of each.
std::string ThreeOfEach(const std::vector<std::string>& classes) {
  std::vector<std::pair<std::string, int>> entries;
  for (const std::string& name : classes) entries.emplace_back(name, 3);
  return DistributionText(entries);
}

// Starts each test from one opening line, one closing line, three vehicles and random fuel and
// damage over the full slider range. Tests change only the form fields they are about, so a new
// default here reaches every test that does not set that field itself.
class BuildSqlTest : public CommandTest {
 protected:
  void SetUp() override {
    // Must come first: it sets moduleDirectory_, from which LoadSettings builds the path of the
    // settings file it opens.
    CommandTest::SetUp();
    LoadSettings({{"SQL_FILE_START_LINES", "1"},
                  {"SQL_START_LINE_1", "INSERT INTO t VALUES"},
                  {"SQL_FILE_STOP_LINES", "1"},
                  {"SQL_STOP_LINE_1", "COMMIT;"}});
    form_.vehicleCount = 3;
    form_.startingObjectId = 100;
    form_.objectUidDigits = 4;
    form_.fuelMode = FuelMode::kRandom;
    form_.damageMode = DamageMode::kRandom;
    form_.fuelMinimum = 0;
    form_.fuelMaximum = 100;
    form_.damageMinimum = 0;
    form_.damageMaximum = 100;
    // The sliders are divided by this, so with 100 a slider of 37 stands for the fraction 0.37.
    form_.scaleValuesMax = 100;
    form_.mapRange = {0.0f, 500.0f, 0.0f, 500.0f};
    form_.outputFileName = "out";
    form_.timeStamp = PinnedLocalTime();
  }

  // Each call also puts the random state back to the same start, so in a loop every case that
  // calls it draws the same sequence whatever the case before it used up. A failed ASSERT_TRUE
  // here leaves only this helper, not the test that called it.
  void Load(const std::vector<std::string>& classes) {
    ASSERT_TRUE(distribution_.ReadFile(Write("dist.sqf", ThreeOfEach(classes))));
    ASSERT_TRUE(specData_.ReadFile(Write("specs.txt", kSpecText)));
    // As a completed SELECT leaves it: the seed of the clock, handed on as the command state.
    Reseed(SeedFromLocalTime(PinnedLocalTime()));
  }

  // Both steps are needed: the first sets the seed, the second derives from it the command state
  // that the build draws from. Two runs after the same Reseed see the same draws.
  void Reseed(int32_t seed) {
    random_.Reseed(seed);
    random_.StartCommandsFromSeed();
  }

  // Runs without a listener. The random state moves on and the messages are appended to messages_,
  // so a second call neither repeats the rows nor starts a new message list.
  bool Run() { return RunBuildSql(Context(), form_, distribution_, specData_, random_); }

  // The file's lines, each checked to end in CR LF.
  std::vector<std::string> OutputLines() const {
    const std::string bytes = ReadBytes(form_.outputFileName + ".sql");
    // An empty file passes this check; the callers notice it through the number of lines.
    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "last line without CR LF";
    return LinesOf(bytes, "\r\n");
  }

  // The rows of the output: every line but the opening and the closing one.
  std::vector<SqlRow> Rows() const {
    std::vector<std::string> lines = OutputLines();
    std::vector<SqlRow> rows;
    // Written as i + 1 < size rather than i < size - 1, because the size is unsigned and would
    // wrap round for an empty file. Exactly one opening and one closing line are assumed, so this
    // does not suit output with statement lines between the rows.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::optional<SqlRow> row = ParseSqlRow(lines[i]);
      if (!row) {
        // A line that does not parse fails the test but is left out of the result, so the row
        // count checked by the caller falls short as well.
        ADD_FAILURE() << "not a row: " << lines[i];
        continue;
      }
      rows.push_back(*row);
    }
    return rows;
  }

  BuildSqlForm form_;
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  RunRandom random_;
};

TEST_F(BuildSqlTest, WritesOneRowPerVehicleBetweenTheFramingLines) {
  Load({"Car_A", "Bike_C"});
  // A single row is both the first and the last, so it must end in ";" straight away. The second
  // pass draws on from the first, which is fine because nothing here depends on particular draws.
  for (const int32_t count : {1, 3}) {
    SCOPED_TRACE(count);
    form_.vehicleCount = count;
    messages_.clear();
    ASSERT_TRUE(Run());

    const std::vector<std::string> lines = OutputLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count) + 2);
    EXPECT_EQ(lines.front(), "INSERT INTO t VALUES");
    EXPECT_EQ(lines.back(), "COMMIT;");
    const std::vector<SqlRow> rows = Rows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
    // One blank message, one per row and the closing count: 3 vehicles give 5 messages.
    ASSERT_EQ(messages_.size(), static_cast<std::size_t>(count) + 2);
    EXPECT_EQ(messages_.front(), " ");
    EXPECT_EQ(messages_.back(), "Spawned " + std::to_string(count) + " vehicles.");
    for (int32_t r = 0; r < count; ++r) {
      EXPECT_EQ(rows[r].id, 100 + r);
      EXPECT_EQ(rows[r].uid.size(), 4u);
      EXPECT_EQ(rows[r].stamp, "2014-08-26 09:05:03");
      EXPECT_EQ(rows[r].secondStamp, rows[r].stamp);
      // For 3 rows the ends are ",", "," and ";".
      EXPECT_EQ(rows[r].end, r + 1 < count ? ',' : ';');
      // Message 0 is the blank, so row r has message r + 1. The quoted class can stand in for the
      // plain name here because neither loaded class holds a single quote.
      EXPECT_EQ(messages_[r + 1],
                "    Spawning " + rows[r].quotedClass + " at " + rows[r].placement + ", ");
    }
  }
}

// Settings to load and the exact lines expected before the first row and after the last; an empty
// vector means that no line is written there.
struct FramingCase {
  std::string name;
  Settings settings;
  std::vector<std::string> openingLines;
  std::vector<std::string> closingLines;
};

TEST_F(BuildSqlTest, FramingLinesFollowTheirCounts) {
  // The counts alone decide how many lines are written. Without a count, or with 0 or a negative
  // one, the texts are ignored; a counted line whose key is missing becomes an empty line, so a
  // count of 3 with keys 1 and 3 gives "first", "", "third". Trailing blanks are kept, and
  // "(blank)" is written as an empty line.
  const std::vector<FramingCase> cases = {
      {"CountsMissing", {{"SQL_START_LINE_1", "a"}, {"SQL_STOP_LINE_1", "b"}}, {}, {}},
      {"CountsZeroAndNegative",
       {{"SQL_FILE_START_LINES", "0"},
        {"SQL_START_LINE_1", "a"},
        {"SQL_FILE_STOP_LINES", "-2"},
        {"SQL_STOP_LINE_1", "b"}},
       {},
       {}},
      {"LineKeysMissing",
       {{"SQL_FILE_START_LINES", "3"},
        {"SQL_START_LINE_1", "first"},
        {"SQL_START_LINE_3", "third"},
        {"SQL_FILE_STOP_LINES", "2"},
        {"SQL_STOP_LINE_2", "last"}},
       {"first", "", "third"},
       {"", "last"}},
      {"TextsAsWritten",
       {{"SQL_FILE_START_LINES", "1"},
        {"SQL_START_LINE_1", "INSERT INTO `x` (a, b) VALUES  "},
        {"SQL_FILE_STOP_LINES", "1"},
        {"SQL_STOP_LINE_1", "(blank)"}},
       {"INSERT INTO `x` (a, b) VALUES  "},
       {""}},
  };
  for (const FramingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // LoadSettings builds the new store before the assignment destroys the old one, so the old
    // store is dropped here, before the settings files are written again.
    config_.reset();
    LoadSettings(c.settings);
    Load({"Car_A"});
    form_.vehicleCount = 2;
    ASSERT_TRUE(Run());
    const std::vector<std::string> lines = OutputLines();
    // Stops the test before the iterator arithmetic below could run past the end. For
    // LineKeysMissing the sum is 3 + 2 + 2 = 7 lines, with the rows at indexes 3 and 4.
    ASSERT_EQ(lines.size(), c.openingLines.size() + 2 + c.closingLines.size());
    const auto opening = lines.begin() + static_cast<std::ptrdiff_t>(c.openingLines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), opening), c.openingLines);
    EXPECT_TRUE(ParseSqlRow(opening[0]).has_value()) << opening[0];
    EXPECT_TRUE(ParseSqlRow(opening[1]).has_value()) << opening[1];
    EXPECT_EQ(std::vector<std::string>(opening + 2, lines.end()), c.closingLines);
  }
}

struct StatementCase {
  int32_t vehicleCount;
  int32_t rowsPerStatement;
  // "open", "close" and "S1", "S2" stand for the framing and statement lines of the settings;
  // "r<i>" followed by "," or ";" for row i of the same draws written as one statement, with the
  // end given.
  std::vector<std::string> layout;
};

// Statements of bounded size: the same rows as one statement, each statement but the last closed
// early with ";" and the statement lines before the next. The last statement is never empty.
TEST_F(BuildSqlTest, RowsPerStatementEndEveryStatementAndOpenTheNext) {
  // 7 rows by 3 make statements of 3, 3 and 1. 6 by 3 is the edge case: the limit is reached on
  // the last row, and no third statement may be opened. A limit above the row count, up to the
  // largest int32_t, gives a single statement.
  const std::vector<StatementCase> cases = {
      {7,
       3,
       {"open", "r0,", "r1,", "r2;", "S1", "S2", "r3,", "r4,", "r5;", "S1", "S2", "r6;", "close"}},
      {6, 3, {"open", "r0,", "r1,", "r2;", "S1", "S2", "r3,", "r4,", "r5;", "close"}},
      {3, 1, {"open", "r0;", "S1", "S2", "r1;", "S1", "S2", "r2;", "close"}},
      {1, 3, {"open", "r0;", "close"}},
      {1, 1, {"open", "r0;", "close"}},
      {2, 5, {"open", "r0,", "r1;", "close"}},
      {4, 2147483647, {"open", "r0,", "r1,", "r2,", "r3;", "close"}},
  };
  config_.reset();
  LoadSettings({{"SQL_FILE_START_LINES", "1"},
                {"SQL_START_LINE_1", "INSERT INTO t VALUES"},
                {"SQL_STATEMENT_LINES", "2"},
                {"SQL_STATEMENT_LINE_1", "-- next"},
                {"SQL_STATEMENT_LINE_2", "INSERT INTO t VALUES"},
                {"SQL_FILE_STOP_LINES", "1"},
                {"SQL_STOP_LINE_1", "COMMIT;"}});
  Load({"Car_A", "Bike_C", "O'Hara_Van"});
  const std::map<std::string, std::string> fixedLines = {{"open", "INSERT INTO t VALUES"},
                                                         {"S1", "-- next"},
                                                         {"S2", "INSERT INTO t VALUES"},
                                                         {"close", "COMMIT;"}};
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.vehicleCount) + " rows, " + std::to_string(c.rowsPerStatement) +
                 " per statement");
    form_.vehicleCount = c.vehicleCount;
    // 0 sets no limit, so this run gives the reference rows. Both runs start from seed 4242, so
    // they draw the same rows and may differ only in row ends and statement lines.
    form_.rowsPerStatement = 0;
    Reseed(4242);
    ASSERT_TRUE(Run());
    const std::vector<std::string> oneStatement = OutputLines();
    ASSERT_EQ(oneStatement.size(), static_cast<std::size_t>(c.vehicleCount) + 2);

    form_.rowsPerStatement = c.rowsPerStatement;
    Reseed(4242);
    messages_.clear();
    ASSERT_TRUE(Run());
    std::vector<std::string> expected;
    for (const std::string& item : c.layout) {
      // Only row items begin with "r"; the other names are looked up in fixedLines, where at()
      // throws on a misspelt one.
      if (item.front() != 'r') {
        expected.push_back(fixedLines.at(item));
        continue;
      }
      std::string row = oneStatement.at(1 + std::stoul(item.substr(1)));
      // Only the last character may differ from the reference: with 7 rows by 3, row 2 ends in ","
      // there and in ";" here.
      row.back() = item.back();
      expected.push_back(row);
    }
    EXPECT_EQ(OutputLines(), expected);
    // The message list does not change with the statements: a blank, a line per row, the count.
    ASSERT_EQ(messages_.size(), static_cast<std::size_t>(c.vehicleCount) + 2);
    EXPECT_EQ(messages_.back(), "Spawned " + std::to_string(c.vehicleCount) + " vehicles.");
  }
}

// Rows per statement without statement lines in the settings: the statements follow one another
// bare, as the settings say.
TEST_F(BuildSqlTest, StatementLinesMissingWriteNoneBetweenStatements) {
  Load({"Car_A"});
  form_.vehicleCount = 3;
  form_.rowsPerStatement = 2;
  ASSERT_TRUE(Run());
  const std::vector<std::string> lines = OutputLines();
  // One opening line, three rows and one closing line: the settings from SetUp name no statement
  // lines, so nothing stands between the two statements.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "INSERT INTO t VALUES");
  const std::vector<SqlRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The second row closes the first statement at the limit of 2, and the third closes the last
  // one.
  EXPECT_EQ(std::string({rows[0].end, rows[1].end, rows[2].end}), ",;;");
  EXPECT_EQ(lines.back(), "COMMIT;");
}

TEST_F(BuildSqlTest, FileLiesInTheModuleDirectoryWithSqlAppended) {
  // The distribution comes from elsewhere; the output still lands beside the executable.
  std::filesystem::create_directory(moduleDirectory_ + "elsewhere");
  // Load is not used because it writes the distribution into the module directory itself, where a
  // build that followed the input's folder would give the same result.
  ASSERT_TRUE(distribution_.ReadFile(Write("elsewhere/dist.sqf", ThreeOfEach({"Car_A"}))));
  ASSERT_TRUE(specData_.ReadFile(Write("specs.txt", kSpecText)));
  // The name already ends in ".sql", and the suffix is still appended, which gives
  // vehicles.sql.sql.
  form_.outputFileName = "vehicles.sql";
  ASSERT_TRUE(Run());
  EXPECT_TRUE(std::filesystem::is_regular_file(moduleDirectory_ + "vehicles.sql.sql"));
  EXPECT_FALSE(std::filesystem::exists(moduleDirectory_ + "vehicles.sql"));
  EXPECT_FALSE(std::filesystem::exists(moduleDirectory_ + "elsewhere/vehicles.sql.sql"));
}

struct FuelCase {
  std::string name;
  FuelMode fuelMode;
  int32_t fuelMinimum;
  int32_t fuelMaximum;
  std::string className;
  // The exact fuel text, or a pattern when it is drawn.
  std::string fuel;
  bool drawn;
};

TEST_F(BuildSqlTest, FuelFollowsTheModeAndBikesCarryNone) {
  // A bike carries "0.0" in every mode and costs no fuel draw, even in random mode. Equal sliders
  // still cost a draw although the result is fixed: 37 of 100 gives "0.37000". The last pattern
  // takes 0.20000 up to 0.60999, which covers sliders 20 to 60.
  const std::vector<FuelCase> cases = {
      {"FullCar", FuelMode::kFull, 0, 100, "Car_A", "1.0", false},
      {"FullBike", FuelMode::kFull, 0, 100, "Bike_C", "0.0", false},
      {"NoneCar", FuelMode::kEmpty, 0, 100, "Car_A", "0.0", false},
      {"RandomBike", FuelMode::kRandom, 0, 100, "Bike_C", "0.0", false},
      {"RandomEqualSliders", FuelMode::kRandom, 37, 37, "Car_A", "0.37000", true},
      {"RandomRange", FuelMode::kRandom, 20, 60, "Car_A", "0\\.(2[0-9]|[345][0-9]|60)[0-9]{3}",
       true},
  };
  for (const FuelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load({c.className});
    form_.fuelMode = c.fuelMode;
    form_.fuelMinimum = c.fuelMinimum;
    form_.fuelMaximum = c.fuelMaximum;
    // Damage and UID digits are switched off so that neither adds draws of its own; only class,
    // placement and fuel are left to count.
    form_.damageMode = DamageMode::kNone;
    form_.objectUidDigits = 0;
    ASSERT_TRUE(Run());
    for (const SqlRow& row : Rows()) {
      EXPECT_TRUE(std::regex_match(row.fuel, std::regex(c.fuel))) << row.fuel;
    }
    // Per row: the class draw and three placement draws, and the fuel draw when there is one.
    RunRandom replayed;
    // Replays the expected number of draws on a second source from the same seed and compares
    // where both end. With 3 vehicles that is 15 draws when fuel is drawn and 12 when not, so one
    // draw too many or too few in any row shows up.
    replayed.Reseed(random_.Seed());
    replayed.StartCommandsFromSeed();
    const int drawsPerRow = c.drawn ? 5 : 4;
    for (int i = 0; i < drawsPerRow * form_.vehicleCount; ++i) replayed.DrawForCommand();
    EXPECT_EQ(random_.CommandState(), replayed.CommandState());
  }
}

struct DamageCase {
  std::string name;
  DamageMode damageMode;
  int32_t damageMinimum;
  int32_t damageMaximum;
  std::string className;
  std::string damagePattern;
  bool seedDrawn;
};

TEST_F(BuildSqlTest, DamageListFollowsTheModeAndTheSliders) {
  // Horn is missing from the pattern because its range in the spec text is 0.0 to 0.0, so it never
  // makes the list. The fuel tank is optional because its value may come out as zero, and it
  // follows the engine as in the spec text.
  const std::string car = R"('\[\["Engine",[01]\.[0-9]{3}\](,\["Fuel tank",0\.[0-9]{3}\])?\]')";
  const std::vector<DamageCase> cases = {
      {"NotDamaged", DamageMode::kNone, 0, 100, "Car_A", "'\\[\\]'", false},
      {"RandomCar", DamageMode::kRandom, 0, 100, "Car_A", car, true},
      // Both fractions 0: every feature at its low value, so only the bike's Engine remains.
      {"FractionsZeroCar", DamageMode::kRandom, 0, 0, "Car_A", "'\\[\\]'", true},
      {"FractionsZeroBike", DamageMode::kRandom, 0, 0, "Bike_C", "'\\[\\[\"Engine\",0\\.200\\]\\]'",
       true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load({c.className});
    form_.damageMode = c.damageMode;
    form_.damageMinimum = c.damageMinimum;
    form_.damageMaximum = c.damageMaximum;
    // Read after Load, which sets the seed itself. Random damage must leave a different seed
    // behind, even when both sliders are 0, and damage mode kNone must leave it alone.
    const int32_t seedBefore = random_.Seed();
    ASSERT_TRUE(Run());
    for (const SqlRow& row : Rows()) {
      EXPECT_TRUE(std::regex_match(row.damage, std::regex(c.damagePattern))) << row.damage;
    }
    EXPECT_EQ(random_.Seed() != seedBefore, c.seedDrawn);
    // The fractions are expected in the spec data in every mode, also when no damage is written:
    // sliders 0 and 100 give 0 and 1.
    EXPECT_EQ(specData_.DamageFractionLow(), c.damageMinimum / 100.0f);
    EXPECT_EQ(specData_.DamageFractionHigh(), c.damageMaximum / 100.0f);
  }
}

// A scale that ends at 0 (settings from -100 to 0 pass the check) gives no fraction to divide
// by: fuel and damage fall to the low end instead of infinite or undefined values.
TEST_F(BuildSqlTest, ScaleEndingAtZeroGivesZeroFractions) {
  // Sliders of 40 and 100 would give infinity when divided by 0. Both fractions must be 0 instead,
  // which puts each damage feature at its low value: nothing for the car, 0.200 for the bike's
  // engine.
  form_.scaleValuesMax = 0;
  form_.fuelMinimum = 40;
  form_.fuelMaximum = 100;
  form_.damageMinimum = 40;
  form_.damageMaximum = 100;
  for (const std::string& className : {std::string("Car_A"), std::string("Bike_C")}) {
    SCOPED_TRACE(className);
    Load({className});
    ASSERT_TRUE(Run());
    EXPECT_EQ(specData_.DamageFractionLow(), 0.0f);
    EXPECT_EQ(specData_.DamageFractionHigh(), 0.0f);
    for (const SqlRow& row : Rows()) {
      // The car's fuel is still drawn, hence five decimals, while the bike has the fixed text
      // "0.0".
      EXPECT_EQ(row.fuel, className == "Car_A" ? "0.00000" : "0.0");
      EXPECT_EQ(row.damage, className == "Car_A" ? "'[]'" : "'[[\"Engine\",0.200]]'");
    }
  }
}

TEST_F(BuildSqlTest, ClassWithoutTypeGetsNoDamageAndNoFuel) {
  for (const DamageMode damageMode : {DamageMode::kRandom, DamageMode::kNone}) {
    SCOPED_TRACE(damageMode == DamageMode::kRandom ? "random" : "none");
    // The spec text assigns no TYPE to this class, so both lookups must fall back to zero.
    Load({"Ghost_Z"});
    form_.vehicleCount = 1;
    // A full tank would be "1.0" for a known car, so "0.0" below can only come from the fallback.
    form_.fuelMode = FuelMode::kFull;
    form_.damageMode = damageMode;
    messages_.clear();
    kinds_.clear();
    ASSERT_TRUE(Run());
    const std::vector<SqlRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].damage, "'[]'");
    EXPECT_EQ(rows[0].fuel, "0.0");
    // Each line with its kind: the row's own line is told apart from the errors that its row
    // reports, whatever their texts.
    std::vector<std::string> expected = {" "};
    std::vector<MessageKind> expectedKinds = {MessageKind::kReport};
    // Without random damage no TYPE is looked up for the damage, so only the fuel reports an
    // error.
    if (damageMode == DamageMode::kRandom) {
      expected.push_back("Cannot find TYPE for vehicle Ghost_Z -- defaulting to zero damage.");
      expectedKinds.push_back(MessageKind::kError);
    }
    expected.push_back("Cannot find TYPE for vehicle Ghost_Z -- defaulting to zero fuel.");
    expected.push_back("    Spawning Ghost_Z at " + rows[0].placement + ", ");
    expected.push_back("Spawned 1 vehicles.");
    // These kinds belong to the three texts pushed just above, in the same order; the two vectors
    // must stay the same length.
    expectedKinds.insert(expectedKinds.end(),
                         {MessageKind::kError, MessageKind::kRowProgress, MessageKind::kReport});
    EXPECT_EQ(messages_, expected);
    EXPECT_EQ(kinds_, expectedKinds);
  }
}

TEST_F(BuildSqlTest, SingleQuoteIsDoubledInTheRowOnly) {
  Load({"O'Hara_Van"});
  ASSERT_TRUE(Run());
  const std::vector<SqlRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_EQ(rows[r].quotedClass, "O''Hara_Van");
    // The message shows the name as the distribution has it; only the SQL text doubles the quote.
    EXPECT_EQ(messages_[r + 1], "    Spawning O'Hara_Van at " + rows[r].placement + ", ");
  }
}

TEST_F(BuildSqlTest, ObjectIdsPassTheLargest32BitValue) {
  Load({"Car_A"});
  // Three rows from 2147483646 end at 2147483648, one more than an int32_t holds, so the ids must
  // be counted in a wider type.
  form_.startingObjectId = 2147483646;
  ASSERT_TRUE(Run());
  const std::vector<SqlRow> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 2147483646);
  EXPECT_EQ(rows[1].id, 2147483647);
  EXPECT_EQ(rows[2].id, 2147483648);
}

TEST_F(BuildSqlTest, SecondRunDrawsOnAndOverwrites) {
  Load({"Car_A", "Bike_C", "O'Hara_Van"});
  form_.vehicleCount = 5;
  ASSERT_TRUE(Run());
  const std::vector<SqlRow> first = Rows();
  const int32_t stateAfterFirst = random_.CommandState();
  // Not reseeded on purpose: the second run has to continue from the state the first one left.
  ASSERT_TRUE(Run());
  const std::vector<SqlRow> second = Rows();
  EXPECT_NE(random_.CommandState(), stateAfterFirst);
  // Five rows, not ten: the file is replaced, not appended to.
  ASSERT_EQ(second.size(), 5u);
  bool anyDifferent = false;
  for (std::size_t r = 0; r < second.size(); ++r) {
    // One differing row is enough, since a single row could come out alike by chance.
    anyDifferent =
        anyDifferent || first[r].uid != second[r].uid || first[r].placement != second[r].placement;
  }
  EXPECT_TRUE(anyDifferent);
}

// Nothing but the expected names in the module directory: no temporary file left behind.
std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so two listings can be compared only once sorted.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(BuildSqlTest, UnwritableDirectoryReportsNothingWrittenAndWhy) {
  Load({"Car_A"});
  // A path that leads through a regular file cannot be opened whatever rights the user has, so
  // this fails for root too, where a read-only directory might not.
  Write("blocker", "a file where a directory should be\r\n");
  const std::string blockedDirectory = moduleDirectory_ + "blocker/";
  // Built by hand because Context() names the real module directory; the sink is the same, so the
  // messages still reach messages_.
  const CommandContext context{settings_, blockedDirectory, sink_};
  ASSERT_FALSE(RunBuildSql(context, form_, distribution_, specData_, random_));
  ASSERT_FALSE(messages_.empty());
  const std::string line =
      "Error writing SQL file " + blockedDirectory + "out.sql -- nothing was written: ";
#ifdef _WIN32
  // In the system's words, which differ between versions and languages.
  EXPECT_TRUE(messages_.back().starts_with(line) && messages_.back().ends_with(".") &&
              messages_.back().size() > line.size() + 1)
      << messages_.back();
#else
  EXPECT_EQ(messages_.back(), line + "Not a directory.");
#endif
  for (const std::string& line : messages_) {
    // rfind from position 0 matches only at the start of the line. The "    Spawning" lines do not
    // count, as they begin with blanks.
    EXPECT_EQ(line.rfind("Spawned", 0), std::string::npos) << line;
  }
}

TEST_F(BuildSqlTest, FailedWriteLeavesTheEarlierFileAsItWas) {
  Load({"Car_A"});
  const std::string earlier = "-- the file of an earlier run\r\n";
  const std::string outputPath = Write("out.sql", earlier);
  const std::vector<std::string> namesBefore = NamesIn(moduleDirectory_);
  form_.vehicleCount = 2000;  // far more than the size limit below lets through
  SKIP_ON_WINDOWS("no fork and no file size limit of a process on Windows");
#ifndef _WIN32
  // The size limit holds for the child alone; the child reports through its exit status.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with EFBIG instead, and the build gets the chance to report it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    // Status 2 tells a limit that could not be set from failed checks, which give 1.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const bool written = Run();
    const std::string expected =
        "Error writing SQL file " + outputPath + " -- nothing was written: File too large.";
    const bool reported = !messages_.empty() && messages_.back() == expected;
    // " ", one line per row built, the error: no "Spawned" line. The rows stop once the file
    // can take no more, so there may be fewer than 2000.
    bool noSpawnedLine = messages_.size() >= 2 && messages_.size() <= 2001 + 1;
    // Leaves out the blank at the front and the error at the end; everything between must be a
    // row's line.
    for (std::size_t i = 1; noSpawnedLine && i + 1 < messages_.size(); ++i) {
      noSpawnedLine = messages_[i].starts_with("    Spawning ");
    }
    _exit(!written && reported && noSpawnedLine ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // False if a signal ended the child, in which case there is no exit status to read.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes("out.sql"), earlier);
  EXPECT_EQ(NamesIn(moduleDirectory_), namesBefore);
#endif
}

// The listener is asked before the first row, after every interval and after the last row.
TEST_F(BuildSqlTest, ProgressIsAskedEveryIntervalAndAfterTheLastRow) {
  Load({"Car_A", "Bike_C"});
  struct Case {
    int32_t vehicles;
    int32_t interval;
    std::vector<int64_t> asked;
  };
  // For 7 rows by 3 the calls come at 0, 3, 6 and 7. For 6 by 3 the last row falls on an interval
  // and must be asked about once, not twice. An interval longer than the run leaves only the start
  // and the end, and an interval of 0 behaves like 1.
  const std::vector<Case> cases = {
      {7, 3, {0, 3, 6, 7}}, {6, 3, {0, 3, 6}}, {2, 1024, {0, 2}}, {3, 0, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vehicles << " by " << c.interval);
    form_.vehicleCount = c.vehicles;
    std::vector<int64_t> asked;
    BuildSqlListener listener;
    listener.progressInterval = c.interval;
    listener.progress = [&](int64_t rowsWritten, int64_t rowsTotal) {
      EXPECT_EQ(rowsTotal, c.vehicles);
      asked.push_back(rowsWritten);
      return true;
    };
    ASSERT_TRUE(RunBuildSql(Context(), form_, distribution_, specData_, random_, listener));
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(Rows().size(), static_cast<std::size_t>(c.vehicles));
  }
}

// A listener that only watches changes nothing: same file, same messages as without one.
TEST_F(BuildSqlTest, ListeningLeavesTheOutputAsItIs) {
  Load({"Car_A", "Bike_C", "O'Hara_Van"});
  form_.vehicleCount = 50;
  // Taken before the run, because random damage changes the seed and the second run must start
  // where the first did.
  const int32_t startSeed = random_.Seed();
  ASSERT_TRUE(Run());
  const std::string unobserved = ReadBytes("out.sql");
  const std::vector<std::string> unobservedMessages = messages_;

  Reseed(startSeed);
  messages_.clear();
  BuildSqlListener listener;
  listener.progressInterval = 7;
  listener.progress = [](int64_t, int64_t) { return true; };
  ASSERT_TRUE(RunBuildSql(Context(), form_, distribution_, specData_, random_, listener));
  EXPECT_EQ(ReadBytes("out.sql"), unobserved);
  EXPECT_EQ(messages_, unobservedMessages);
}

// The placement listener hears every row, in order, with the numbers its row was written from;
// a class that no TYPE describes comes with TYPE index -1.
TEST_F(BuildSqlTest, PlacedHearsEachRowsPlacementClassTypeAndObjectId) {
  Load({"Car_A", "Bike_C", "O'Hara_Van", "Nobody_Knows"});
  form_.vehicleCount = 40;
  std::vector<VehiclePlacement> heard;
  BuildSqlListener listener;
  listener.placed = [&heard](const VehiclePlacement& placement) { heard.push_back(placement); };
  ASSERT_TRUE(RunBuildSql(Context(), form_, distribution_, specData_, random_, listener));
  const std::vector<SqlRow> rows = Rows();
  ASSERT_EQ(heard.size(), rows.size());
  // Slot 0 is for the unknown class and slots 1 to 3 are for the three TYPEs, so a TYPE index of
  // -1 lands in slot 0.
  std::vector<bool> typeSeen(4, false);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const VehiclePlacement& placement = heard[r];
    EXPECT_EQ(placement.objectId, rows[r].id);
    // PlacementText ends in ", ", which the parsed placement does not hold, so it is added for the
    // comparison.
    EXPECT_EQ(rows[r].placement + ", ", PlacementText(placement));
    const std::string& className = distribution_.entries.at(placement.classIndex).className;
    EXPECT_EQ(rows[r].quotedClass, className == "O'Hara_Van" ? "O''Hara_Van" : className);
    EXPECT_EQ(placement.typeIndex, specData_.FindVehicleTypeIndex(className));
    typeSeen[placement.typeIndex + 1] = true;
  }
  // Keeps the loop above from passing without having met every kind of class. The seed is pinned,
  // so the 40 draws are the same on each run; other inputs may need more vehicles.
  EXPECT_EQ(typeSeen, std::vector<bool>(4, true)) << "every TYPE and the unknown one drawn";
}

// Stopped at any point, before the first row or after the last, the build leaves nothing new in
// the folder and an earlier file byte for byte; it says so in one line and claims no vehicles.
TEST_F(BuildSqlTest, CancelLeavesNoFileAndTheEarlierFileAsItWas) {
  Load({"Car_A", "Bike_C"});
  form_.vehicleCount = 10;
  struct Case {
    bool earlierFile;
    int64_t stopAt;  // rows written when the listener says stop
    std::size_t spawningLines;
  };
  // Stopping at 0 ends the build before any row, at 4 midway, and at 10 after all rows are built
  // but while the listener can still refuse the file.
  for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 0}, Case{true, 4, 4}, Case{false, 4, 4},
                        Case{true, 10, 10}}) {
    SCOPED_TRACE(testing::Message() << c.earlierFile << " stop at " << c.stopAt);
    const std::string earlier = "-- the file of an earlier run\r\n";
    // Clears what the case before left; remove does not fail when there is no such file.
    std::filesystem::remove(moduleDirectory_ + "out.sql");
    if (c.earlierFile) Write("out.sql", earlier);
    // Taken after the earlier file is written, so out.sql is in the list exactly when it must
    // survive.
    const std::vector<std::string> namesBefore = NamesIn(moduleDirectory_);
    messages_.clear();
    BuildSqlListener listener;
    listener.progressInterval = 2;
    // With an interval of 2 and a stop at 4, the answers are true at 0, true at 2 and false at 4.
    // Each stopAt is a multiple of the interval, so the build stops at exactly that row.
    listener.progress = [&](int64_t rowsWritten, int64_t) { return rowsWritten < c.stopAt; };

    EXPECT_FALSE(RunBuildSql(Context(), form_, distribution_, specData_, random_, listener));

    EXPECT_EQ(NamesIn(moduleDirectory_), namesBefore);
    if (c.earlierFile) {
      EXPECT_EQ(ReadBytes("out.sql"), earlier);
    }
    // The blank and the cancel line come even when no row was built: 2 messages for a stop at 0, 6
    // for a stop at 4.
    ASSERT_EQ(messages_.size(), 1 + c.spawningLines + 1);
    EXPECT_EQ(messages_.front(), " ");
    for (std::size_t i = 1; i <= c.spawningLines; ++i) {
      EXPECT_EQ(messages_[i].rfind("    Spawning ", 0), 0u) << messages_[i];
    }
    EXPECT_EQ(messages_.back(),
              "Cancelled writing SQL file " + moduleDirectory_ + "out.sql -- nothing was written.");
  }
}

}  // namespace

}  // namespace tavrine
