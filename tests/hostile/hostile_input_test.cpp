// Every input file of the tool is copied from elsewhere and edited by hand. Each row hands the
// real readers, and where it matters a whole SELECT and Build SQL through the dialog logic, one
// hostile input, and asserts what the operator sees in the message list; the run ends, the list
// stays short, and every row of a written SQL file has its twelve columns with no value the
// database cannot read.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/commands/sql_row.h"
#include "tests/config/file_size_limit.h"
#include "tests/dialog/dialog_fixture.h"
#include "tests/support/input_files.h"
#include "tests/support/skip_on_windows.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_lines.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

using namespace ControlId;
using std::string_literals::operator""s;

// How far the operator goes.
enum class Step { kStart, kSelect, kBuildSql };

struct HostileCase {
  const char* name;
  // Changes the valid settings and input files of the baseline.
  std::function<void(DialogTest&)> arrange;
  Step step;
  // The whole message list; for Build SQL its last lines.
  std::vector<std::string> lines;
  // Further things the operator sees, checked after the step.
  std::function<void(DialogTest&)> verify = {};
  // Typed into the form before Build SQL: box and text.
  std::vector<std::pair<int, std::string>> typed = {{kVehicleCount, "3"}};
  // Room for the SQL file, as on a nearly full disk; 0 for no limit.
  std::size_t fileSizeLimit = 0;
};

constexpr const char* kUnusable = "Error locating or opening configuration data: cannot run.";
constexpr const char* kCannotRun = "Error reading configuration data: cannot run.";
constexpr const char* kDistributionError = "Error reading dynamic vehicle type distribution file.";
constexpr const char* kNoValidSpecs =
    " Reader reports: Error reading file -- no valid vehicle specs found.";
constexpr const char* kSpecError = "Error reading vehicle spec file.";
constexpr const char* kTypesNotAtTop =
    " Spec Reader reports: SECTION TYPES identifer not found at top of file.";
constexpr const char* kDistributionRead =
    "Success reading 2 vehicle data lines in type distribution file.";
const std::vector<std::string> kSelectDone = {
    kDistributionRead,
    " ",
    "Completed loading vehicle specification file.",
    "Success reading 2 vehicles of 1 types.",
    " ",
    "Completed verifying each distribution vehicle in spec data."};

// No run may leave more lines than this: the longest row below, a disk that fills up, stops
// after some thousand rows.
constexpr std::size_t kMostLines = 10000;

const std::string kDefaults = "Tavrine.defaults";
const std::string kOverrides(kOverrideFileName);
const std::string kDistribution(kDistributionFileName);
const std::string kSpecs = "VehicleSpecs.txt";

std::string ValidDefaultsText() {
  return SettingsFileText(With(ValidSettings(), "PROGRAM_CONFIG_FILE_NAME", kOverrideFileName));
}

// Bytes 0 to 255 in a fixed scrambled order, `length` of them.
std::string BinaryJunk(std::size_t length) {
  std::string junk;
  uint32_t state = 12345;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 1103515245u + 12345u;
    junk.push_back(static_cast<char>(state >> 24));
  }
  return junk;
}

// A settings line of exactly `length` characters: the key, " = " and a value of x.
std::string SettingsLineOf(const std::string& key, std::size_t length) {
  const std::string head = "[" + key + "] = ";
  return head + std::string(length - head.size(), 'x');
}

std::function<void(DialogTest&)> Write(const std::string& name, std::string content) {
  return [name, content](DialogTest& t) { t.directory_.WriteFile(name, content); };
}

std::function<void(DialogTest&)> WithSettings(const Settings& settings) {
  return [settings](DialogTest& t) { t.WriteSettings(settings); };
}

std::function<void(DialogTest&)> Folder(const std::string& name) {
  return [name](DialogTest& t) {
    std::filesystem::remove(t.directory_.PathOf(name));
    std::filesystem::create_directory(t.directory_.PathOf(name));
  };
}

std::function<void(DialogTest&)> Both(std::function<void(DialogTest&)> first,
                                      std::function<void(DialogTest&)> second) {
  return [first, second](DialogTest& t) {
    first(t);
    second(t);
  };
}

std::function<void(DialogTest&)> Shows(int id, std::string text) {
  return [id, text](DialogTest& t) { EXPECT_EQ(t.window_.Text(id), text) << id; };
}

// The window shows at most the first 255 characters of a line or a box.
std::string Shown(const std::string& text) {
  return text.substr(0, 255);
}

std::string Spawned(int count) {
  return "Spawned " + std::to_string(count) + " vehicles.";
}

// A spots file beside the settings, named by them, with `content`.
std::function<void(DialogTest&)> SpotsFile(std::string content) {
  return Both(WithSettings(With(ValidSettings(), "SPAWN_SPOTS_FILE", "spots.txt")),
              Write("spots.txt", std::move(content)));
}

// The line before the build stopped: the spots file named, and why.
std::function<void(DialogTest&)> SpotsRefused(std::string after) {
  return [after](DialogTest& t) {
    const std::vector<std::string> seen = t.Messages();
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2],
              "Cannot read spawn spots file " + t.directory_.PathOf("spots.txt") + after);
    EXPECT_FALSE(t.directory_.Exists("vehicles.sql"));
  };
}

const std::vector<std::string> kSpotsStopped = {
    "\x02"
    "Cannot read spawn spots file ",
    "\x02Stopped writing SQL file "};

std::vector<HostileCase> Cases() {
  const std::string longName(100000, 'C');
  return {
      // Line lengths: the reader's limit is 4095 characters.
      {"settingsFirstLine4095",
       Write(kDefaults, "//" + std::string(4093, 'c') + "\r\n" + ValidDefaultsText()),
       Step::kStart,
       {}},
      {"settingsFirstLine4096",
       Write(kDefaults, "//" + std::string(4094, 'c') + "\r\n" + ValidDefaultsText()),
       Step::kStart,
       {kUnusable}},
      {"settingsFirstLine100000",
       Write(kDefaults, "//" + std::string(99998, 'c') + "\n" + ValidDefaultsText()),
       Step::kStart,
       {kUnusable}},
      {"overrideLaterLine4095",
       Write(kOverrides, "// next\r\n" + SettingsLineOf("DEFAULT_OUTPUT_FILENAME", 4095) + "\r\n"),
       Step::kStart,
       {},
       Shows(kOutputFileName, std::string(255, 'x'))},
      {"overrideLaterLine4096",
       Write(kOverrides, "// next\r\n" + SettingsLineOf("DEFAULT_OUTPUT_FILENAME", 4096) + "\r\n"),
       Step::kStart,
       {"\x01"},
       Shows(kOutputFileName, "vehicles")},
      {"overrideLaterLine100000",
       Write(kOverrides, "// next\r\n" + SettingsLineOf("DEFAULT_OUTPUT_FILENAME", 100000) + "\n"),
       Step::kStart,
       {"\x01"},
       Shows(kOutputFileName, "vehicles")},
      {"distributionFirstLine4095",
       Write(kDistribution, std::string(4095, 'h') + "\n[\"Car_A\",5]\n[\"Truck_B\",2]\n];\n"),
       Step::kSelect, kSelectDone},
      {"distributionFirstLine4096",
       Write(kDistribution, std::string(4096, 'h') + "\n[\"Car_A\",5]\n[\"Truck_B\",2]\n];\n"),
       Step::kSelect,
       {kDistributionError, kNoValidSpecs}},
      {"distributionLaterLine100000",
       Write(kDistribution, DistributionOf("[\"" + longName + "\",5]\n")),
       Step::kSelect,
       {kDistributionError,
        Shown(" Reader reports: Error parsing data line: [\"" + longName.substr(0, 4093))}},
      {"distributionLaterLine100000AfterItsEntry",
       Write(kDistribution, DistributionOf("[\"Car_A\",5] // " + longName + "\n[\"Truck_B\",2]\n")),
       Step::kSelect, kSelectDone},
      {"specFirstLine4096",
       Write(kSpecs, std::string(4096, 's') + "\n" + SpecOf("Engine, 0, 1\n")),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      {"specLaterLine100000",
       Write(kSpecs, SpecOf(longName + ", 0, 1\n")),
       Step::kSelect,
       {kDistributionRead, kSpecError,
        Shown(" Spec Reader reports: Bad field count, data line, inside TYPE definition, " +
              longName.substr(0, 4095))}},
      // NUL bytes end a line's text.
      {"nulInSettingsValue",
       WithSettings(With(ValidSettings(), "MAP_X_MIN",
                         "-1\0"
                         "00"s)),
       Step::kStart,
       {},
       Shows(kXMin, "-1.0000")},
      {"nulInClassName",
       Write(kDistribution, DistributionOf("[\"Car\0_A\",5]\n"s)),
       Step::kSelect,
       {kDistributionError, " Reader reports: Error parsing data line: [\"Car"}},
      {"nulAfterSpecKeyword",
       Write(kSpecs, "SECTION , TYPES\0junk\n"s + SpecOf("Engine, 0, 1\n").substr(16)),
       Step::kSelect, kSelectDone},
      // A lone CR ends no line: the whole file is one line without a line end.
      {"loneCrSettings",
       Write(kDefaults, "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r[A] = 1\r"),
       Step::kStart,
       {kUnusable}},
      {"loneCrDistribution",
       Write(kDistribution, "header\r[\"Car_A\",5]\r];\r"),
       Step::kSelect,
       {kDistributionError, kNoValidSpecs}},
      {"loneCrSpec",
       Write(kSpecs, "SECTION , TYPES\rTYPE , CAR1\r"),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      // A UTF-8 byte-order mark stands before the first line's text.
      {"bomSettings", Write(kDefaults, "\xEF\xBB\xBF" + ValidDefaultsText()), Step::kStart, {}},
      {"bomDistribution",
       Write(kDistribution, "\xEF\xBB\xBF" + DistributionOf("[\"Car_A\",5]\n[\"Truck_B\",2]\n")),
       Step::kSelect, kSelectDone},
      {"bomSpec", Write(kSpecs, "\xEF\xBB\xBF" + SpecOf("Engine, 0, 1\n")), Step::kSelect,
       kSelectDone},
      // Binary junk.
      {"junkSettings", Write(kDefaults, BinaryJunk(3000)), Step::kStart, {kUnusable}},
      {"junkOverride", Write(kOverrides, BinaryJunk(3000)), Step::kStart, {}},
      {"junkDistribution",
       Write(kDistribution, BinaryJunk(3000)),
       Step::kSelect,
       {kDistributionError, "\x02 Reader reports: Error parsing data line: "}},
      {"junkSpec",
       Write(kSpecs, BinaryJunk(3000)),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      // Empty and comment-only files.
      {"emptySettings", Write(kDefaults, ""), Step::kStart, {kUnusable}},
      {"commentOnlySettings",
       Write(kDefaults, "// nothing\r\n\r\n// here\r\n"),
       Step::kStart,
       {kUnusable}},
      {"emptyOverride", Write(kOverrides, ""), Step::kStart, {kUnusable}},
      {"commentOnlyOverride", Write(kOverrides, "// nothing overridden\r\n"), Step::kStart, {}},
      {"emptyDistribution",
       Write(kDistribution, ""),
       Step::kSelect,
       {kDistributionError, kNoValidSpecs}},
      {"commentOnlyDistribution",
       Write(kDistribution, "// a\n\n// b\n"),
       Step::kSelect,
       {kDistributionError, kNoValidSpecs}},
      {"emptySpec",
       Write(kSpecs, ""),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      {"commentOnlySpec",
       Write(kSpecs, "// a\n\n// b\n"),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      // A folder where a file is expected.
      {"folderAsSettings", Folder(kDefaults), Step::kStart, {kUnusable}},
      {"folderAsOverride", Folder(kOverrides), Step::kStart, {kUnusable}},
      {"folderAsDistribution",
       Folder(kDistribution),
       Step::kSelect,
       {kDistributionError, kNoValidSpecs}},
      {"folderAsSpec",
       Folder(kSpecs),
       Step::kSelect,
       {kDistributionRead, kSpecError, kTypesNotAtTop}},
      // Files that are gone by the time they are read.
      {"distributionGoneAfterChoice",
       [](DialogTest& t) { std::filesystem::remove(t.directory_.PathOf(kDistribution)); },
       Step::kSelect,
       {kDistributionError, " Reader reports: Specified file does not exist."}},
      {"specGone",
       [](DialogTest& t) { std::filesystem::remove(t.directory_.PathOf(kSpecs)); },
       Step::kSelect,
       {kDistributionRead, kSpecError, " Spec Reader reports: Specified file does not exist."}},
      // Numbers.
      {"countsSummingPast2To31",
       Write(kDistribution, DistributionOf("[\"Car_A\",2147483647]\n[\"Truck_B\",2147483647]\n")),
       Step::kBuildSql,
       {Spawned(3)}},
      {"maxOuidCharsAMillion",
       WithSettings(
           With(With(ValidSettings(), "MIN_OUID_CHARS", "1"), "MAX_OUID_CHARS", "1000000")),
       Step::kBuildSql,
       {Spawned(2)},
       Shows(kObjectUidDigits, "1000000"),
       {{kVehicleCount, "2"}, {kObjectUidDigits, "1000000"}}},
      {"mapBoundsOf1e30",
       WithSettings(With(With(ValidSettings(), "MAP_X_MIN", "-1e30"), "MAP_Y_MAX", "1e30")),
       Step::kBuildSql,
       {Spawned(3)},
       Shows(kYMax, "1000000015047466219876688855040.0000")},
      {"mapBoundOf1e39",
       WithSettings(With(ValidSettings(), "MAP_X_MAX", "1e39")),
       Step::kStart,
       {"Error reading configuration data: location range error.", kCannotRun}},
      {"nanAndInfAsNumbers",
       Both(WithSettings(With(With(ValidSettings(), "MAP_X_MAX", "inf"), "MAP_Y_MIN", "nan")),
            Write(kSpecs, SpecOf("Engine, nan, inf\n"))),
       Step::kBuildSql,
       {Spawned(3)},
       Shows(kXMax, "0.0000"),
       {{kVehicleCount, "3"}, {kXMin, "nan"}, {kYMax, "-inf"}}},
      {"scaleMaxZeroOverNegativeMin",
       WithSettings(
           With(With(ValidSettings(), "SCALE_VALUES_MIN", "-100"), "SCALE_VALUES_MAX", "0")),
       Step::kStart,
       {"Error reading configuration data: Damage/Fuel range slider defaults range.", kCannotRun}},
      {"spotsFileOfJunk", SpotsFile(BinaryJunk(3000)), Step::kBuildSql, kSpotsStopped,
       [](DialogTest& t) {
         const std::string line = t.Messages()[t.Messages().size() - 2];
         EXPECT_NE(line.find(t.directory_.PathOf("spots.txt")), std::string::npos) << line;
         EXPECT_FALSE(t.directory_.Exists("vehicles.sql"));
       }},
      {"spotsFileOver4MiB", SpotsFile(std::string(5 << 20, '/')), Step::kBuildSql, kSpotsStopped,
       SpotsRefused(": the file is larger than the limit of 4194304 bytes.")},
      {"spotsLineOf100000", SpotsFile("// pads\n1, 1, , CAR1" + std::string(100000, ' ') + "\n"),
       Step::kBuildSql, kSpotsStopped,
       SpotsRefused(" line 2: the line is longer than 4095 characters.")},
      {"spotsNanAndInf", SpotsFile("nan, inf, , CAR1\n"), Step::kBuildSql, kSpotsStopped,
       SpotsRefused(" line 1: \"nan\" is not a number.")},
      {"spotOutsideTheBounds", SpotsFile("1e30, 0, , CAR1\n"), Step::kBuildSql, kSpotsStopped,
       SpotsRefused(" line 1: the spot 1e30, 0 lies outside the map bounds.")},
      {"spotOfNoType", SpotsFile("0, 0, 90, CAR1 CAR2\n"), Step::kBuildSql, kSpotsStopped,
       SpotsRefused(" line 1: \"CAR2\" is no TYPE of the vehicle spec file.")},
      {"folderAsSpotsFile", Both(SpotsFile(""), Folder("spots.txt")), Step::kBuildSql,
       kSpotsStopped, SpotsRefused(": no such file or it cannot be opened.")},
      {"zoneOfJunk",
       WithSettings(With(With(ValidSettings(), "MAP_ZONES", "1"), "MAP_ZONE_1", "x,#,,,,,\x7f")),
       Step::kStart,
       {"Error reading configuration data: MAP_ZONE_1 is not a zone: <name> , <#RRGGBB> , "
        "<land|water> , <shared|reserved> , <TYPE> <TYPE> ...",
        kCannotRun}},
      {"zonesCountOf2To31",
       WithSettings(With(ValidSettings(), "MAP_ZONES", "2147483647")),
       Step::kStart,
       {"Error reading configuration data: MAP_ZONES is not a whole number from 0 to 64.",
        kCannotRun}},
      {"typeLimitPast2To31",
       WithSettings(With(ValidSettings(), "TYPE_LIMITS", "CAR1=99999999999")),
       Step::kStart,
       {"Error reading configuration data: TYPE_LIMITS is not a list of <TYPE>=<most> joined by "
        "commas, each TYPE once.",
        kCannotRun}},
      {"largestCountWithCountsAsLimits",
       WithSettings(With(ValidSettings(), "DISTRIBUTION_COUNTS", "LIMITS")),
       Step::kBuildSql,
       {"\x02Too many vehicles for the limits: 2147483647 vehicles, and the limits allow at most ",
        "\x02Stopped writing SQL file "},
       [](DialogTest& t) { EXPECT_FALSE(t.directory_.Exists("vehicles.sql")); },
       {{kVehicleCount, "2147483647"}}},
      {"largestCountOnANearlyFullDisk",
       {},
       Step::kBuildSql,
       {"\x03"},
       [](DialogTest& t) { EXPECT_FALSE(t.directory_.Exists("vehicles.sql")); },
       {{kVehicleCount, "2147483647"}},
       64 * 1024},
  };
}

class HostileInputTest : public DialogTest, public ::testing::WithParamInterface<HostileCase> {
 protected:
  // Every row of the written SQL file: twelve columns, literals closed, nothing infinite.
  void CheckSqlRows(int32_t count) {
    const std::string sql = directory_.ReadFile("vehicles.sql");
    int32_t rows = 0;
    for (const std::string& line : LinesOf(sql, "\r\n")) {
      if (!line.starts_with("\t(")) continue;
      ++rows;
      const auto columns = SqlRowColumns(line);
      ASSERT_TRUE(columns.has_value()) << line.substr(0, 200);
      ASSERT_EQ(columns->size(), 12u);
      for (std::size_t c = 0; c < columns->size(); ++c) {
        if (c == 3) continue;  // the class name is the operator's text
        EXPECT_EQ((*columns)[c].find("inf"), std::string_view::npos) << c;
        EXPECT_EQ((*columns)[c].find("nan"), std::string_view::npos) << c;
      }
    }
    EXPECT_EQ(rows, count);
  }

  // The lines the row expects, with the lines that name the test's own paths filled in:
  // "\x01" for the refused second line of the override file, "\x03" for the SQL file that grew
  // past the size limit that stands for a full disk.
  // "\x02" at the start of a line stands for "and any text after this".
  std::vector<std::string> Expected(const HostileCase& c) const {
    std::vector<std::string> lines = c.lines;
    for (std::string& line : lines) {
      if (line == "\x01") {
        line = "Settings line ignored, longer than 4095 characters once rewritten: " +
               directory_.PathOf(kOverrides) + " line 2";
      } else if (line == "\x03") {
        line = "Error writing SQL file " + directory_.PathOf("vehicles.sql") +
               " -- nothing was written: File too large.";
      }
    }
    return lines;
  }

  void ExpectLines(const std::vector<std::string>& expected, const std::vector<std::string>& seen) {
    ASSERT_GE(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::string& want = expected[i];
      const std::string& got = seen[seen.size() - expected.size() + i];
      if (want.starts_with("\x02")) {
        EXPECT_TRUE(got.starts_with(want.substr(1))) << got.substr(0, 200);
      } else {
        EXPECT_EQ(got, want) << i;
      }
    }
  }
};

TEST_P(HostileInputTest, OperatorSeesAClearLineAndNothingBreaks) {
  const HostileCase& c = GetParam();
  WriteSettings(ValidSettings());
  WriteInputFiles();
  if (c.arrange) c.arrange(*this);
  Open();
  if (c.step != Step::kStart) {
    window_.QueueChooserAnswer(directory_.PathOf(kDistribution));
    ASSERT_TRUE(window_.Click(kSelect));
  }
  if (c.step == Step::kBuildSql) {
    ASSERT_TRUE(window_.IsControlEnabled(kVehicleCount)) << Messages().back();
    for (const auto& [id, text] : c.typed) window_.Type(id, text);
    std::optional<FileSizeLimit> limit;
    if (c.fileSizeLimit > 0) {
      SKIP_ON_WINDOWS("no file size limit of a process stands for a nearly full disk on Windows");
      limit.emplace(c.fileSizeLimit);
      ASSERT_TRUE(limit->Active());
    }
    ASSERT_TRUE(window_.Click(kBuildSql));
    limit.reset();
    if (Messages().back().starts_with("Spawned ")) CheckSqlRows(Form().vehicleCount);
    // Only the module's own files remain: no temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
      EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
  }
  const std::vector<std::string> seen = Messages();
  EXPECT_LE(seen.size(), kMostLines);
  if (c.step == Step::kBuildSql) {
    ExpectLines(Expected(c), seen);
  } else if (!c.lines.empty() && c.lines.back().starts_with("\x02")) {
    ASSERT_EQ(seen.size(), c.lines.size());
    ExpectLines(Expected(c), seen);
  } else {
    EXPECT_EQ(seen, Expected(c));
  }
  if (c.verify) c.verify(*this);
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileInputTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// World files copied from elsewhere and edited by hand, handed to the world reader that a build
// reads them with: each read, or refused with one line naming the file (and the line where
// there is one), in bounded time.
struct HostileWorld {
  const char* name;
  std::function<std::string()> content;
  // The line the refusal names after "Error reading world file <path>"; empty for a world
  // that reads.
  std::string refusal;
  int64_t objects = 0;
};

const std::string kWorldRow =
    "(1, 2, 11, 'Car_A', '2014-08-26 09:05:03', '2014-08-26 09:05:03', 0, '[5,[1.0,2.0,0.0]]', "
    "'[]', '[]', 0.5, 0)";

std::vector<HostileWorld> WorldCases() {
  return {
      {"WorldBinaryJunk", [] { return BinaryJunk(4096); }, "\x02 line "},
      {"WorldUtf16", [] { return "\xFF\xFEI\0N\0S\0"s; },
       " line 1: the file is not text (it holds a NUL byte)."},
      {"WorldStringNeverClosed",
       [] { return "INSERT INTO t VALUES (1, '" + std::string(10'000'000, 'x'); },
       " line 1: a string is not closed."},
      {"WorldCommentNeverClosed", [] { return "\n/*" + std::string(5'000'000, '*'); },
       " line 2: a comment is not closed."},
      {"WorldNestedTenMillionDeep",
       [] { return "INSERT INTO t VALUES (1, " + std::string(10'000'000, '('); },
       " line 1: a row is not closed."},
      {"WorldRowOfAMillionValues",
       [] {
         std::string row = "INSERT INTO t VALUES (1, 2, 11, 'A', 0, 0, 0, '[1,[2,3,4]]'";
         for (int i = 0; i < 1'000'000; ++i) row += ", 0";
         return row + ");";
       },
       "", 1},
      {"WorldHundredThousandRowsOnOneLine",
       [] {
         std::string rows = "\xEF\xBB\xBFINSERT INTO t VALUES " + kWorldRow;
         for (int i = 0; i < 99'999; ++i) rows += "," + kWorldRow;
         return rows + ";\r\n";
       },
       "", 100'000},
      {"WorldPositionOfHugeNumbers",
       [] {
         return "INSERT INTO t VALUES (1, 2, 11, 'A', 0, 0, 0, '[1,[" + std::string(5000, '9') +
                ",2,3]]');";
       },
       " line 1: the position (the 8th value) is not '[direction,[x,y,z]]'."},
      // A class name of ten million characters counts as its first 4096 alone.
      {"WorldHugeClassName",
       [] {
         return "INSERT INTO t VALUES (1, 2, 11, '" + std::string(10'000'000, 'c') +
                "', 0, 0, 0, '[1,[2,3,4]]'), (2, 2, 11, '" + std::string(4096, 'c') +
                "', 0, 0, 0, '[1,[2,3,4]]');";
       },
       "", 2},
      {"WorldOnlyStatementsThatAreNoRows",
       [] { return "SET a = ';';\nLOCK TABLES `t;` WRITE;\nINSERT INTO t SELECT 1;\nCOMMIT"s; }, "",
       0},
  };
}

class HostileWorldTest : public ::testing::TestWithParam<HostileWorld> {};

TEST_P(HostileWorldTest, IsReadOrRefusedWithOneLine) {
  const HostileWorld& c = GetParam();
  TempFolder folder;
  const std::string path = folder.WriteFile("world.sql", c.content());
  Message error;
  const std::optional<World> world = ReadWorldFiles({path}, error);
  if (c.refusal.empty()) {
    ASSERT_TRUE(world.has_value()) << error.text;
    EXPECT_EQ(world->ObjectCount(), c.objects);
    return;
  }
  EXPECT_FALSE(world.has_value());
  const std::string opening = "Error reading world file " + path;
  if (c.refusal.starts_with("\x02")) {
    EXPECT_TRUE(error.text.starts_with(opening + c.refusal.substr(1))) << error.text;
  } else {
    EXPECT_EQ(error.text, opening + c.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostileWorldTest, ::testing::ValuesIn(WorldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tavrine
