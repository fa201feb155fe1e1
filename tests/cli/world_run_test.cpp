/*
 * Runs tavrine-cli with SQL files of objects that already stand in a world, and checks the IDs,
 * UIDs, places and class counts of the new rows, and the messages and exit status when a build is
 * refused. A test makes up StandingObject values, a writer turns them into a dump or into
 * Tavrine's own SQL, and Build adds a fixed seed, time and output path. The rows are then parsed
 * back out of new.sql and compared with the made-up world. The runs of a test share that output
 * path, so a check that no file was written needs earlier output removed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/headless_fixture.h"
#include "tests/commands/sql_row.h"

namespace tavrine {

namespace {

// One object of a world made up for a test.
struct StandingObject {
  int64_t id = 0;
  std::string uid;  // as the world table stores it
  // The new rows' instance as well; the UID test puts half of its objects in 12 instead.
  int64_t instance = 11;
  std::string className;
  double x = 0.0;
  double y = 0.0;
};

// A text with each quote as a form writes it: a backslash before it in a dump, doubled by
// Tavrine.
std::string Quoted(const std::string& text, const std::string& quote) {
  // Works character by character, so a name without quotes comes back unchanged, while A'B becomes
  // A\'B with the dump's quote and A''B with Tavrine's.
  std::string quoted;
  for (const char c : text) quoted += c == '\'' ? quote : std::string(1, c);
  return quoted;
}

std::string Fixed(double value) {
  // The tests place their objects on whole numbers, so two decimals lose nothing and a distance
  // worked out from the struct is also the distance from the text.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The rows as a dump tool exports them: its comments and settings, the table locked, backticked
// names, no column list, many rows to a statement, the UID quoted as its column's type.
std::string AsDump(const std::vector<StandingObject>& objects) {
  std::string text =
      "-- MariaDB dump 10.19  Distrib 10.11.19-MariaDB, for debian-linux-gnu (x86_64)\n"
      "--\n-- Host: localhost    Database: game\n"
      "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n"
      "/*!40101 SET NAMES utf8mb4 */;\n"
      "/*!40014 SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0 */;\n\n"
      "--\n-- Dumping data for table `world_objects`\n--\n\n"
      "LOCK TABLES `world_objects` WRITE;\n"
      "/*!40000 ALTER TABLE `world_objects` DISABLE KEYS */;\n";
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const StandingObject& o = objects[i];
    // A statement opens at rows 0, 50, 100 and so on; rows between them are joined by a comma. 300
    // objects make six statements.
    text += i % 50 == 0 ? "INSERT INTO `world_objects` VALUES " : ",";
    // The hitpoints carry backslashed double quotes, so a reader has to handle escapes inside
    // strings even where the class name has none.
    text += "(" + std::to_string(o.id) + ",'" + o.uid + "'," + std::to_string(o.instance) + ",'" +
            Quoted(o.className, "\\'") + "','2026-01-02 03:04:05','2026-01-02 03:04:05',0,'[90,[" +
            Fixed(o.x) + "," + Fixed(o.y) + ",0]]','[]','[[\\\"wheel_1\\\",0.5]]',0.25,0)";
    // The second condition closes a last statement of fewer than 50 rows. Without it the text
    // would run on into the closing comments with the INSERT still open.
    if (i % 50 == 49 || i + 1 == objects.size()) text += ";\n";
  }
  text +=
      "/*!40000 ALTER TABLE `world_objects` ENABLE KEYS */;\nUNLOCK TABLES;\n"
      "/*!40101 SET CHARACTER_SET_CLIENT=@OLD_CHARACTER_SET_CLIENT */;\n";
  return text;
}

// The rows as Tavrine writes them: its opening lines, a row a line, statements of 1000 rows.
std::string AsTavrineWrites(const std::vector<StandingObject>& objects) {
  const std::string insert =
      "INSERT INTO world_objects (object_id, object_uid, instance_id, class_name, created_at, "
      "last_updated, world_id, worldspace, inventory, hitpoints, fuel, damage) VALUES\r\n";
  // The first INSERT is written before any row is looked at, so the list must hold at least one
  // object.
  std::string text = "BEGIN;\r\n" + insert;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const StandingObject& o = objects[i];
    text += "\t(" + std::to_string(o.id) + ", " + o.uid + ", " + std::to_string(o.instance) +
            ", '" + Quoted(o.className, "''") +
            "', '2026-01-02 03:04:05', '2026-01-02 03:04:05', 0, '[90,[" + Fixed(o.x) + "," +
            Fixed(o.y) + ",0.0]]', '[]', '[]', 0.50000, 0.00000)";
    // The last row ends its statement whatever its number, and no new INSERT follows it. With
    // exactly 1000 objects there is one statement; with 1001 the second holds a single row.
    const bool last = i + 1 == objects.size();
    text += last || i % 1000 == 999 ? ";\r\n" : ",\r\n";
    if (!last && i % 1000 == 999) text += insert;
  }
  return text + "COMMIT;\r\n";
}

struct WorldForm {
  const char* name;
  // Takes the same objects whatever the form, so a test can expect the same outcome from both
  // texts.
  std::string (*write)(const std::vector<StandingObject>&);
};
// Tests that loop over this table write each form to the same world.sql, the second replacing the
// first.
const WorldForm kForms[] = {{"dump", AsDump}, {"Tavrine's own", AsTavrineWrites}};

// The rows of a written SQL file.
std::vector<SqlRow> RowsOf(const std::string& text) {
  std::vector<SqlRow> rows;
  // Lines that do not parse as a row, such as BEGIN, the INSERT heading and COMMIT, give no value
  // and are passed over. Callers therefore check the number of rows where a lost one would matter.
  for (const std::string& line : LinesOf(text, "\r\n")) {
    if (std::optional<SqlRow> row = ParseSqlRow(line)) rows.push_back(*row);
  }
  return rows;
}

struct Position {
  double x = 0.0;
  double y = 0.0;
};
Position PositionOf(const SqlRow& row) {
  // Starts at zero, so a placement that does not scan still returns defined numbers after the
  // failure is recorded. EXPECT is used because ASSERT needs a function that returns void.
  Position at;
  int direction = 0;
  // Three conversions are expected: the whole-number direction, then x and y. The opening quote is
  // part of the pattern because placement still has the SQL string's quotes.
  EXPECT_EQ(std::sscanf(row.placement.c_str(), "'[%d,[%lf,%lf,", &direction, &at.x, &at.y), 3)
      << row.placement;
  return at;
}

// The sample distribution's classes with their counts, in the file's order.
std::vector<std::pair<std::string, int>> SampleCounts(const std::string& path) {
  std::vector<std::pair<std::string, int>> counts;
  for (const std::string& line : LinesOf(ReadFileBytes(path))) {
    // For the line ["Car", 5], the opening mark is at 0 and the closing one at 5: the name is the
    // 3 characters from 2, and the count is read from 8, where stoi stops at the bracket.
    // Commented-out entries and lines without both marks are skipped.
    const std::size_t open = line.find("[\"");
    const std::size_t close = line.find("\", ");
    if (line.starts_with("//") || open == std::string::npos || close == std::string::npos) continue;
    counts.emplace_back(line.substr(open + 2, close - open - 2), std::stoi(line.substr(close + 3)));
  }
  return counts;
}

// A world of a few hundred objects of the sample's classes and some of its own (tents), IDs
// scattered up to 5300, every object within the map range 0 to 1000.
std::vector<StandingObject> HiddenWorld(const std::vector<std::pair<std::string, int>>& classes) {
  std::vector<StandingObject> objects;
  for (int i = 0; i < 300; ++i) {
    StandingObject o;
    // IDs go 1, 18, 35 up to 5067, and the last object jumps to 5300. The free IDs in between let
    // a test tell "after the highest" from "in the first gap".
    o.id = i == 299 ? 5300 : 1 + i * 17;
    // The remainder is taken before the addition, so each UID has six digits. 7919 shares no
    // factor with 900000, so the 300 UIDs all differ.
    o.uid = std::to_string(100000 + i * 7919 % 900000);
    // Every fifth object is a tent and the rest take the first three classes in turn, so three of
    // the distribution's classes are found in the world.
    o.className = i % 5 == 4 ? "Tent_Large_Green" : classes[static_cast<std::size_t>(i) % 3].first;
    // A grid of 10 by 10 points, 100 apart, from 50 to 950 on both axes. 300 objects fill it three
    // times over, so each point holds three.
    o.x = 50.0 + (i % 10) * 100.0;
    o.y = 50.0 + (i / 10 % 10) * 100.0;
    objects.push_back(o);
  }
  return objects;
}

class WorldRunTest : public HeadlessTest {
 protected:
  // The caller's arguments go last, after the sample inputs and the fixed ones. With seed and time
  // fixed, a run differs from another by what the test adds and by the files it reads.
  std::vector<std::string> Build(const std::vector<std::string>& more) const {
    std::vector<std::string> arguments = SampleInputs();
    arguments.insert(arguments.end(),
                     {"--seed", "7", "--time", kTime, "--output", work_.PathOf("new.sql")});
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
  std::vector<SqlRow> NewRows() const { return RowsOf(ReadFileBytes(work_.PathOf("new.sql"))); }

  // Initialised after the base fixture's constructor and before SetUp, so the sample distribution
  // must already be in the module folder by then.
  const std::vector<std::pair<std::string, int>> classes_ =
      SampleCounts(module_.PathOf("dynamic_vehicles.sqf"));
};

TEST_F(WorldRunTest, NewObjectIdsRunOnFromTheWorldsHighest) {
  for (const WorldForm& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string world = work_.WriteFile("world.sql", form.write(HiddenWorld(classes_)));
    const ProgramRun run = Cli(Build({"--count", "40", "--world", world}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<SqlRow> rows = NewRows();
    ASSERT_EQ(rows.size(), 40u);
    // 5301 to 5340 in row order, with none of the free IDs below 5300 filled in.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, 5301 + int64_t(i));
    EXPECT_NE(run.err.find("The world holds 300 objects in 1 file, object IDs 1 to 5300, and 3 of "
                           "the distribution's 26 classes."),
              std::string::npos)
        << run.err;
  }
}

TEST_F(WorldRunTest, AStartThatMeetsTheWorldIsRefusedNamingTheClashAndTheFirstFreeId) {
  for (const WorldForm& form : kForms) {
    SCOPED_TRACE(form.name);
    // The accepted run at the end of the previous form leaves a new.sql behind, which would fail
    // the checks below that no file exists.
    std::filesystem::remove(work_.PathOf("new.sql"));
    const std::string world = work_.WriteFile("world.sql", form.write(HiddenWorld(classes_)));
    // 5290 to 5309 meets the world's 5300 only; 1 to 20 meets 1 and 18.
    for (const auto& [start, clash] : {std::pair{"5290", "5300"}, std::pair{"1", "1"}}) {
      const ProgramRun run = Cli(Build({"--count", "20", "--world", world, "--start-id", start}));
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_NE(run.err.find("Object ID " + std::string(clash) + " is already in the world (" +
                             world + " line "),
                std::string::npos)
          << run.err;
      // The start to use is one past the highest ID, even though 2 to 17 are free as well; a run
      // of 20 would not fit there.
      EXPECT_NE(run.err.find("); the first free object ID is 5301."), std::string::npos) << run.err;
      EXPECT_FALSE(work_.Exists("new.sql"));
    }
    // Past the world's highest the operator's start stands.
    const ProgramRun past = Cli(Build({"--count", "5", "--world", world, "--start-id", "9000"}));
    ASSERT_EQ(past.status, 0) << past.err;
    EXPECT_EQ(NewRows().front().id, 9000);
  }
}

// A world that holds every even UID of four digits in the rows' instance, and the odd ones in
// another instance, which do not count.
TEST_F(WorldRunTest, NewUidsMeetNeitherTheWorldsNorEachOther) {
  // Four digits allow 10000 UIDs, 0000 to 9999. The 5000 even ones are taken in instance 11, which
  // leaves the 5000 odd ones for new rows.
  std::vector<StandingObject> objects;
  for (int uid = 0; uid < 10000; ++uid) {
    StandingObject o;
    o.id = uid + 1;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", uid);
    o.uid = uid % 2 == 0 ? "0" + std::string(digits) : digits;  // "00042" and "0042" are one
    o.instance = uid % 2 == 0 ? 11 : 12;
    o.className = classes_[0].first;
    o.x = 7000.0 + uid % 100;
    o.y = 7000.0 + uid / 100;
    objects.push_back(o);
  }
  for (const WorldForm& form : kForms) {
    SCOPED_TRACE(form.name);
    const std::string world = work_.WriteFile("world.sql", form.write(objects));
    const ProgramRun run = Cli(Build({"--count", "3000", "--uid-digits", "4", "--world", world}));
    ASSERT_EQ(run.status, 0) << run.err;
    std::set<int> seen;
    for (const SqlRow& row : NewRows()) {
      const int uid = std::stoi(row.uid);
      // An odd UID proves two things at once: the world's even ones were avoided, and the odd ones
      // held in instance 12 were not counted as taken.
      EXPECT_EQ(uid % 2, 1) << row.uid;
      EXPECT_TRUE(seen.insert(uid).second) << "drawn twice: " << row.uid;
    }
    // The loop above would pass on a file without rows; this makes sure that all 3000 were there
    // and distinct.
    EXPECT_EQ(seen.size(), 3000u);

    // The run above wrote this file, and the refused run must be seen to leave none. 5001 is one
    // more than the free UIDs.
    std::filesystem::remove(work_.PathOf("new.sql"));
    const ProgramRun tooMany =
        Cli(Build({"--count", "5001", "--uid-digits", "4", "--world", world}));
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_NE(tooMany.err.find("Too many vehicles for the object UID digits: 5001 vehicles, and 4 "
                               "digits leave 5000 object UIDs free; more digits give more."),
              std::string::npos)
        << tooMany.err;
    EXPECT_FALSE(work_.Exists("new.sql"));
  }
}

TEST_F(WorldRunTest, NoNewVehicleStandsWithinTheSpacingOfAWorldObject) {
  const std::vector<StandingObject> objects = HiddenWorld(classes_);
  const auto nearestWorldObject = [&](const Position& at) {
    // Farther than any distance on the map, so the first object always replaces it.
    double nearest = 1e9;
    for (const StandingObject& o : objects) {
      nearest = std::min(nearest, std::hypot(o.x - at.x, o.y - at.y));
    }
    return nearest;
  };
  const std::vector<std::string> placed = {"--count",       "200",           "--map",
                                           "0,1000,0,1000", "--min-spacing", "30"};
  // Without the world the vehicles stand anywhere, beside its objects too.
  ASSERT_EQ(Cli(Build(placed)).status, 0);
  // Shows that the check below can fail at all. Circles of radius 30 around the grid points cover
  // about 28 percent of the map, so without the world some of 200 vehicles land inside them.
  int besideWithout = 0;
  for (const SqlRow& row : NewRows()) besideWithout += nearestWorldObject(PositionOf(row)) < 30.0;
  EXPECT_GT(besideWithout, 0);

  for (const WorldForm& form : kForms) {
    SCOPED_TRACE(form.name);
    std::vector<std::string> arguments = placed;
    arguments.insert(arguments.end(),
                     {"--world", work_.WriteFile("world.sql", form.write(objects))});
    const ProgramRun run = Cli(Build(arguments));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<SqlRow> rows = NewRows();
    ASSERT_EQ(rows.size(), 200u);
    // The distance is worked out from the written position, so rounding in the file counts too.
    for (const SqlRow& row : rows) EXPECT_GE(nearestWorldObject(PositionOf(row)), 30.0);
  }
}

// How many rows of each class a file holds.
std::map<std::string, int> CountsByClass(const std::vector<SqlRow>& rows) {
  std::map<std::string, int> counts;
  for (const SqlRow& row : rows) {
    std::string name = row.quotedClass;
    // Turns each doubled quote back into one, so names compare with the distribution's. The search
    // goes on after the quote that was kept: four quotes become two, whereas searching again from
    // the same place would leave one.
    for (std::size_t at = name.find("''"); at != std::string::npos; at = name.find("''", at + 1)) {
      name.erase(at, 1);
    }
    ++counts[name];
  }
  return counts;
}

// A world of the sample's classes, each held `held(i)` times, with tents that no class names.
std::vector<StandingObject> PartlyStocked(const std::vector<std::pair<std::string, int>>& classes,
                                          int (*held)(std::size_t, int)) {
  std::vector<StandingObject> objects;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    for (int n = 0; n < held(i, classes[i].second) + 2 * (i == 0); ++n) {
      StandingObject o;
      // IDs run from 1 without gaps, so the first new ID is the number of objects plus one.
      o.id = int64_t(objects.size()) + 1;
      o.uid = std::to_string(500000 + objects.size());
      o.className = n >= held(i, classes[i].second) ? "Tent_Large_Green" : classes[i].first;
      o.x = 100.0 + double(objects.size());
      o.y = 200.0;
      objects.push_back(o);
    }
  }
  return objects;
}

int HalfOrSo(std::size_t i, int count) {
  // By position: 0, 3, 6 are full, 1, 4, 7 hold half rounded down, and 2, 8, 11 hold none. The
  // sixth class (i is 5) holds nine whatever its count. A count of 7 at position 1 gives 3 held
  // and 4 lacking.
  return i % 3 == 0 ? count : static_cast<int>(i % 3 == 1 ? count / 2 : 0) + (i == 5 ? 9 : 0);
}
int All(std::size_t, int count) {
  return count;
}

TEST_F(WorldRunTest, TopUpWritesExactlyWhatEachClassLacks) {
  const std::vector<StandingObject> objects = PartlyStocked(classes_, HalfOrSo);
  std::map<std::string, int> missing;
  int missingInAll = 0;
  for (std::size_t i = 0; i < classes_.size(); ++i) {
    // A class that holds more than its count lacks nothing; its surplus must not be taken off what
    // other classes lack.
    const int lacks = std::max(classes_[i].second - HalfOrSo(i, classes_[i].second), 0);
    // Zeros are left out because CountsByClass has no entry for a class without rows, and the two
    // maps are compared whole.
    if (lacks > 0) missing[classes_[i].first] = lacks;
    missingInAll += lacks;
  }
  // Through the command line, and through the settings keys beside the settings.
  module_.WriteFile("world.sql", AsDump(objects));
  // The command line goes first: the overrides file written for the second way stays in the module
  // folder, and would otherwise already set the top-up during the first.
  const std::vector<std::vector<std::string>> ways = {
      {"--counts", "top-up", "--world", module_.PathOf("world.sql")}, {}};
  for (const std::vector<std::string>& way : ways) {
    SCOPED_TRACE(way.empty() ? "settings" : "command line");
    if (way.empty()) {
      module_.WriteFile("Tavrine.overrides",
                        "[DISTRIBUTION_COUNTS] = TOP_UP\n[WORLD_FILES] = 1\n"
                        "[WORLD_FILE_1] = world.sql\n");
    }
    std::vector<std::string> arguments = way;
    // The count asked for gives way to the number lacking, as the message checked below says.
    arguments.insert(arguments.end(), {"--count", "1000"});
    const ProgramRun run = Cli(Build(arguments));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<SqlRow> rows = NewRows();
    EXPECT_EQ(CountsByClass(rows), missing);
    EXPECT_EQ(rows.front().id, int64_t(objects.size()) + 1);
    EXPECT_NE(run.err.find("Top-up: the world lacks " + std::to_string(missingInAll) +
                           " vehicles of the distribution's counts; " +
                           std::to_string(missingInAll) + " are written, not the 1000 asked for."),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Wrote " + std::to_string(missingInAll) + " "), std::string::npos)
        << run.err;
  }
}

TEST_F(WorldRunTest, ATopUpOfAFullWorldWritesNoFileAndEndsWell) {
  // Each class holds exactly its count, so nothing is lacking. That is a success with status 0,
  // not an error, though no file appears.
  const std::string world = work_.WriteFile("world.sql", AsDump(PartlyStocked(classes_, All)));
  const ProgramRun run = Cli(Build({"--count", "50", "--counts", "top-up", "--world", world}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Top-up: the world lacks no vehicle of the distribution's counts; no "
                         "file is written."),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(work_.Exists("new.sql"));
}

TEST_F(WorldRunTest, BadWorldFilesStopTheBuildNamingTheFileAndLine) {
  const std::string good = AsTavrineWrites(HiddenWorld(classes_));
  struct Case {
    const char* name;
    std::string content;
    std::string line;  // after "Error reading world file <path>"
  };
  const Case cases[] = {
      {"a NUL byte", good.substr(0, 300) + std::string(1, '\0') + good.substr(300),
       " line 3: the file is not text (it holds a NUL byte)."},
      {"a string not closed", "INSERT INTO t VALUES\n(1, 2, 11, 'Car, '[0,[1,2,0]]', 3, 4, 5);\n",
       " line 2: "},
      {"too few values", "BEGIN;\nINSERT INTO t VALUES (1, 2, 11, 'Car', 5);\n",
       " line 2: a row holds fewer than 8 values."},
      {"no position", "INSERT INTO t VALUES (1,2,11,'Car','','',0,'north','[]','[]',0,0);\n",
       " line 1: the position (the 8th value) is not '[direction,[x,y,z]]'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string world = work_.WriteFile("bad world.sql", c.content);
    const ProgramRun run = Cli(Build({"--count", "5", "--world", world}));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Error reading world file " + world + c.line), std::string::npos)
        << run.err;
    EXPECT_FALSE(work_.Exists("new.sql"));
  }
  // A file that cannot be opened has no line to name, so the colon follows the path directly.
  const ProgramRun missing = Cli(Build({"--count", "5", "--world", work_.PathOf("none.sql")}));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Error reading world file " + work_.PathOf("none.sql") +
                             ": the file cannot be opened or read."),
            std::string::npos)
      << missing.err;
}

}  // namespace

}  // namespace tavrine
