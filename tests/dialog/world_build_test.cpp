// The window builds beside the world that its settings name, through the same run as the command
// line: a start whose object IDs the world holds is refused, naming the clash and the first free
// ID, with nothing written; a start past the world builds; a top-up writes what each class lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/commands/sql_row.h"
#include "tests/dialog/dialog_fixture.h"
#include "tests/support/text_lines.h"

namespace tavrine {

namespace {

using namespace ControlId;

// Four Car_A, IDs 1 to 4 in one statement on line 2, as a dump tool exports the table.
constexpr std::string_view kWorldDump =
    "LOCK TABLES `world_objects` WRITE;\n"
    "INSERT INTO `world_objects` VALUES "
    "(1,10001,11,'Car_A','2026-12-01 10:00:00','2026-12-01 10:00:00',0,"
    "'[0,[10.00,10.00,0.0]]','[]','[]',0.5,0),"
    "(2,10002,11,'Car_A','2026-12-01 10:00:00','2026-12-01 10:00:00',0,"
    "'[90,[-10.00,10.00,0.0]]','[]','[]',0.5,0),"
    "(3,10003,11,'Car_A','2026-12-01 10:00:00','2026-12-01 10:00:00',0,"
    "'[180,[10.00,-10.00,0.0]]','[]','[]',0.5,0),"
    "(4,10004,11,'Car_A','2026-12-01 10:00:00','2026-12-01 10:00:00',0,"
    "'[270,[-10.00,-10.00,0.0]]','[]','[]',0.5,0);\n"
    "UNLOCK TABLES;\n";

class WorldBuildTest : public DialogTest {
 protected:
  // The form open beside the world, for `count` vehicles into "beside".
  void OpenBesideTheWorld(const Settings& settings, const std::string& count) {
    directory_.WriteFile("world.sql", std::string(kWorldDump));
    Start(With(With(settings, "WORLD_FILES", "1"), "WORLD_FILE_1", "world.sql"));
    WriteInputFiles();
    window_.QueueChooserAnswer(directory_.Path() + std::string(kDistributionFileName));
    ASSERT_TRUE(window_.Click(kSelect));
    ASSERT_TRUE(window_.Type(kVehicleCount, count));
    ASSERT_TRUE(window_.Type(kOutputFileName, "beside"));
  }

  bool SaidSpawned() const {
    const std::vector<std::string> lines = Messages();
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.starts_with("Spawned "); });
  }

  std::vector<SqlRow> WrittenRows() const {
    std::vector<SqlRow> rows;
    for (const std::string& line : LinesOf(directory_.ReadFile("beside.sql"), "\r\n")) {
      if (const std::optional<SqlRow> row = ParseSqlRow(line)) rows.push_back(*row);
    }
    return rows;
  }
};

TEST_F(WorldBuildTest, AStartTheWorldHoldsIsRefusedAndOnePastItBuilds) {
  OpenBesideTheWorld(ValidSettings(), "3");
  ASSERT_EQ(Form().startingObjectId, 1);
  ASSERT_TRUE(window_.Click(kBuildSql));
  const std::vector<std::string> refused = Messages();
  EXPECT_NE(std::find(refused.begin(), refused.end(),
                      "Object ID 1 is already in the world (" + directory_.Path() +
                          "world.sql line 2); the first free object ID is 5."),
            refused.end());
  EXPECT_FALSE(SaidSpawned());
  EXPECT_FALSE(directory_.Exists("beside.sql"));

  ASSERT_TRUE(window_.Type(kStartingObjectId, "5"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_EQ(Messages().back(), "Spawned 3 vehicles.");
  std::vector<int64_t> ids;
  for (const SqlRow& row : WrittenRows()) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int64_t>{5, 6, 7}));
}

// Car_A 5 and Truck_B 2 less the world's four Car_A: one Car_A and two Truck_B, whatever the
// count asks for beyond them.
TEST_F(WorldBuildTest, ATopUpWritesWhatEachClassLacks) {
  OpenBesideTheWorld(With(ValidSettings(), "DISTRIBUTION_COUNTS", "TOP_UP"), "12");
  ASSERT_TRUE(window_.Type(kStartingObjectId, "100"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_EQ(Messages().back(), "Spawned 3 vehicles.");
  std::map<std::string, int> classes;
  for (const SqlRow& row : WrittenRows()) ++classes[row.quotedClass];
  EXPECT_EQ(classes, (std::map<std::string, int>{{"Car_A", 1}, {"Truck_B", 2}}));
}

}  // namespace

}  // namespace tavrine
