// Worlds as real tools and Tavrine itself write them, read back to the objects they hold.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/file_access.h"
#include "tests/commands/sql_row.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_lines.h"
#include "tests/world/holds_uid.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

World ReadOrFail(const std::vector<std::string>& paths) {
  Message error;
  std::optional<World> world = ReadWorldFiles(paths, error);
  EXPECT_TRUE(world.has_value()) << error.text;
  return world ? std::move(*world) : World();
}

std::string Fixture(const std::string& name) {
  return CheckoutPath("tests/world/fixtures/") + name;
}

uint64_t StoredNumber(std::string_view digits) {
  uint64_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

// One line of world_rows.tsv: what make_dump_fixtures.py put into the databases.
struct ExpectedObject {
  int64_t id;
  uint64_t uid;
  int64_t instance;
  std::string className;
  float x;
  float y;
};

std::vector<ExpectedObject> ExpectedObjects() {
  std::vector<ExpectedObject> objects;
  for (const std::string& line : LinesOf(ReadFileBytes(Fixture("world_rows.tsv")))) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
      const std::size_t tab = line.find('\t', from);
      fields.push_back(line.substr(from, tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    std::string className;
    for (std::size_t i = 0; i < fields[3].size(); ++i) {
      if (fields[3][i] == '\\' && i + 1 < fields[3].size() &&
          (fields[3][i + 1] == 'n' || fields[3][i + 1] == 't')) {
        className += fields[3][++i] == 'n' ? '\n' : '\t';
      } else {
        className += fields[3][i];
      }
    }
    objects.push_back({std::stoll(fields[0]), StoredNumber(fields[1]), std::stoll(fields[2]),
                       className, std::stof(fields[4]), std::stof(fields[5])});
  }
  return objects;
}

void ExpectHolds(const World& world, const std::vector<ExpectedObject>& objects,
                 bool classesWithLineEnds) {
  ASSERT_EQ(world.ObjectCount(), static_cast<int64_t>(objects.size()));
  ASSERT_EQ(world.Positions().size(), objects.size());
  std::map<std::string, int64_t> perClass;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ExpectedObject& object = objects[i];
    EXPECT_EQ(world.FirstIdIn(object.id, object.id + 1), object.id);
    EXPECT_TRUE(HoldsUid(world, object.instance, object.uid)) << object.id;
    EXPECT_EQ(world.Positions()[i].x, object.x) << object.id;
    EXPECT_EQ(world.Positions()[i].y, object.y) << object.id;
    ++perClass[object.className];
  }
  for (const auto& [className, count] : perClass) {
    if (!classesWithLineEnds && className.find('\n') != std::string::npos) continue;
    EXPECT_EQ(world.CountOfClass(className), count) << className;
  }
  EXPECT_EQ(world.LowestId(), objects.front().id);
  EXPECT_EQ(world.HighestId(), objects.back().id);
}

// mariadb-dump of the table of data/world_objects.sql: its comments, /*! */ statements, LOCK
// TABLES, several INSERTs of many rows, backslash escapes; the rows hold quotes, backslashes,
// "),(", ";", a tab and a line end.
TEST(WorldFilesTest, MariadbDumpReadsBackItsRows) {
  ExpectHolds(ReadOrFail({Fixture("mariadb_dump.sql")}), ExpectedObjects(), true);
}

// The SQLite shell's dump of the same rows: PRAGMA, BEGIN TRANSACTION, CREATE TABLE with
// comments, one row a statement, doubled quotes, and backslashes that are plain characters.
// (A line end inside a string it writes as a replace() call, which counts as a class of that
// text.)
TEST(WorldFilesTest, SqliteDumpReadsBackItsRows) {
  ExpectHolds(ReadOrFail({Fixture("sqlite_dump.sql")}), ExpectedObjects(), false);
}

TEST(WorldFilesTest, ClientExportReadsEveryFormOfValue) {
  const std::string path = Fixture("client_export.sql");
  const World world = ReadOrFail({path});
  ASSERT_EQ(world.ObjectCount(), 4);
  EXPECT_TRUE(HoldsUid(world, 11, 77));     // '0077'
  EXPECT_TRUE(HoldsUid(world, 11, 123));    // 00123 unquoted
  EXPECT_TRUE(HoldsUid(world, 12, 123));    // '123'
  EXPECT_FALSE(HoldsUid(world, 12, 77));    // another instance
  EXPECT_EQ(world.UidsBelow(12, 1000), 1);  // the NULL UID of 43 counts for nothing
  EXPECT_EQ(world.CountOfClass("Car_A"), 2);
  EXPECT_EQ(world.CountOfClass("It's a ),( row; really"), 1);
  EXPECT_EQ(world.CountOfClass("Double \"quoted\""), 1);
  const std::vector<MapPoint> points = world.Positions();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].x, 10.5f);
  EXPECT_EQ(points[0].y, 20.25f);
  EXPECT_EQ(points[1].x, -150.0f);
  EXPECT_EQ(points[1].y, 3.0f);
  EXPECT_EQ(points[3].x, 7.0f);
  // Each ID named with the line of its row's "(".
  const std::vector<std::pair<int64_t, int64_t>> lines = {{41, 8}, {42, 12}, {43, 15}, {44, 16}};
  for (const auto& [id, line] : lines) {
    const std::optional<WorldIdClash> clash = FindIdClash(world, id, id + 100);
    ASSERT_TRUE(clash.has_value()) << id;
    EXPECT_EQ(clash->id, id);
    EXPECT_EQ(clash->path, path);
    EXPECT_EQ(clash->line, line) << id;
  }
  EXPECT_FALSE(FindIdClash(world, 45, 1000).has_value());
  EXPECT_FALSE(FindIdClash(world, 0, 41).has_value());
}

// Every golden file that Tavrine wrote (CR LF line ends), read back against the rows taken apart by
// the tests' own reading of Tavrine's rows.
TEST(WorldFilesTest, FilesTavrineWroteReadBackTheirRows) {
  for (const auto& entry :
       std::filesystem::directory_iterator(CheckoutPath("tests/commands/golden/"))) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    const World world = ReadOrFail({path});
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : LinesOf(ReadFileBytes(path), "\r\n")) {
      const auto columns = SqlRowColumns(line);
      if (columns) rows.emplace_back(columns->begin(), columns->end());
    }
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(world.ObjectCount(), static_cast<int64_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string>& row = rows[i];
      const int64_t id = std::stoll(row[0]);
      EXPECT_EQ(world.FirstIdIn(id, id + 1), id);
      EXPECT_TRUE(HoldsUid(world, std::stoll(row[2]), StoredNumber(row[1])));
      const std::string& placement = row[7];
      const std::size_t open = placement.find(",[") + 2;
      const std::size_t comma = placement.find(',', open);
      EXPECT_EQ(world.Positions()[i].x, std::stof(placement.substr(open, comma - open)));
      EXPECT_EQ(world.Positions()[i].y, std::stof(placement.substr(comma + 1)));
      std::string className = row[3].substr(1, row[3].size() - 2);
      for (std::size_t quote = className.find("''"); quote != std::string::npos;
           quote = className.find("''", quote + 1)) {
        className.erase(quote, 1);
      }
      EXPECT_GE(world.CountOfClass(className), 1) << className;
    }
  }
}

// Files read in order make one world; each keeps its own ID range, and a clash names the file
// that holds the ID.
TEST(WorldFilesTest, SeveralFilesMakeOneWorld) {
  const std::string golden =
      CheckoutPath("tests/commands/golden/random_fuel_statements_of_3_7.sql");
  const std::string client = Fixture("client_export.sql");
  const World world = ReadOrFail({client, golden});
  ASSERT_EQ(world.Files().size(), 2u);
  EXPECT_EQ(world.Files()[0].lowestId, 41);
  EXPECT_EQ(world.Files()[0].highestId, 44);
  EXPECT_EQ(world.Files()[1].lowestId, 100);
  EXPECT_EQ(world.Files()[1].highestId, 106);
  EXPECT_EQ(world.ObjectCount(), 11);
  const std::optional<WorldIdClash> clash = FindIdClash(world, 50, 104);
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->id, 100);
  EXPECT_EQ(clash->path, golden);
  EXPECT_EQ(clash->line, 3);
  EXPECT_EQ(IdClashText(*clash, *world.FirstFreeId()),
            "Object ID 100 is already in the world (" + golden +
                " line 3); the first free object ID is 107.");
}

// A folder named outside ASCII and outside every ANSI code page: the logic's UTF-8 bytes open
// the file on every system, and the error names it as given.
TEST(WorldFilesTest, ReadsFromAFolderNamedOutsideAscii) {
  TempFolder folder;
  const std::string sub =
      "Welt \xE2\x80\x93 \xC3\x9C"
      "bersicht \xE8\xBB\x8A";
  ASSERT_TRUE(std::filesystem::create_directory(NativePath(folder.PathOf(sub))));
  const std::string good = folder.WriteFile(
      sub + "/welt.sql", "INSERT INTO t VALUES (7,1,11,'Car_A',0,0,0,'[0,[1.5,2.5,0.0]]');\n");
  const World world = ReadOrFail({good});
  EXPECT_EQ(world.ObjectCount(), 1);
  EXPECT_EQ(world.HighestId(), 7);
  const std::string bad = folder.WriteFile(sub + "/kaputt.sql", "INSERT INTO t VALUES (7,1);\n");
  Message error;
  EXPECT_FALSE(ReadWorldFiles({good, bad}, error).has_value());
  EXPECT_EQ(error.text,
            "Error reading world file " + bad + " line 1: a row holds fewer than 8 values.");
  EXPECT_EQ(error.kind, MessageKind::kError);
}

}  // namespace

}  // namespace tavrine
