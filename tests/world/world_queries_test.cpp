// What the build asks of a world: free IDs, clashes, UIDs per instance, counts per class, the
// summary; and a file much larger than the reader's part at a time, read to the same answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/world/holds_uid.h"
#include "world/world_object.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

std::string Row(int64_t id, const std::string& uid, int instance, const std::string& className,
                float x = 1.0f, float y = 2.0f) {
  std::string row = "(" + std::to_string(id);
  row += ", " + uid;
  row += ", " + std::to_string(instance);
  row += ", '" + className;
  row += "', '2014-08-26 09:05:03', '2014-08-26 09:05:03', 0, '[5,[" + std::to_string(x);
  row += "," + std::to_string(y);
  row += ",0.0]]', '[]', '[]', 0.5, 0)";
  return row;
}

World Read(const TempFolder& folder, const std::string& content) {
  Message error;
  std::optional<World> world = ReadWorldFiles({folder.WriteFile("world.sql", content)}, error);
  EXPECT_TRUE(world.has_value()) << error.text;
  return world ? std::move(*world) : World();
}

TEST(WorldQueriesTest, AnEmptyWorldHoldsNothing) {
  TempFolder folder;
  for (const World& world : {World(), Read(folder, ""), Read(folder, "BEGIN;\nCOMMIT;\n")}) {
    EXPECT_EQ(world.ObjectCount(), 0);
    EXPECT_FALSE(world.HighestId().has_value());
    EXPECT_FALSE(world.FirstFreeId().has_value());
    EXPECT_FALSE(
        world.FirstIdIn(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max())
            .has_value());
    EXPECT_FALSE(HoldsUid(world, 11, 0));
    EXPECT_EQ(world.CountOfClass(""), 0);
    EXPECT_TRUE(world.Positions().empty());
  }
}

TEST(WorldQueriesTest, IdsAnswerTheRangesTheyMeet) {
  TempFolder folder;
  // Out of order and with a gap, as rows of several runs come.
  const World world =
      Read(folder, "INSERT INTO t VALUES " + Row(300, "1", 11, "A") + "," + Row(100, "2", 11, "A") +
                       "," + Row(200, "3", 11, "B") + "," + Row(-5, "4", 11, "B") + ";");
  EXPECT_EQ(world.LowestId(), -5);
  EXPECT_EQ(world.HighestId(), 300);
  EXPECT_EQ(world.FirstFreeId(), 301);
  EXPECT_EQ(world.FirstIdIn(0, 100), std::nullopt);  // the end is not in the range
  EXPECT_EQ(world.FirstIdIn(0, 101), 100);
  EXPECT_EQ(world.FirstIdIn(101, 300), 200);
  EXPECT_EQ(world.FirstIdIn(201, 300), std::nullopt);
  EXPECT_EQ(world.FirstIdIn(300, 301), 300);
  EXPECT_EQ(world.FirstIdIn(301, 10000), std::nullopt);
  EXPECT_EQ(world.FirstIdIn(-10, 0), -5);
  EXPECT_EQ(world.FirstIdIn(100, 100), std::nullopt);  // an empty range meets nothing
}

TEST(WorldQueriesTest, TheLargestIdLeavesNoFreeIdAfterIt) {
  TempFolder folder;
  const World world =
      Read(folder,
           "INSERT INTO t VALUES " + Row(std::numeric_limits<int64_t>::max(), "1", 11, "A") + ";");
  EXPECT_EQ(world.HighestId(), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(world.FirstFreeId().has_value());
}

// UIDs are compared as the number the database stores: quoted or not, leading zeros do not
// count; each instance keeps its own.
TEST(WorldQueriesTest, UidsCountAsNumbersPerInstance) {
  TempFolder folder;
  const World world = Read(folder, "INSERT INTO t VALUES " + Row(1, "0042", 11, "A") + "," +
                                       Row(2, "'042'", 11, "A") + "," + Row(3, "'0999'", 11, "A") +
                                       "," + Row(4, "7", 12, "A") + "," + Row(5, "'x7'", 12, "A") +
                                       "," + Row(6, "99999999999999999999999", 12, "A") + "," +
                                       Row(7, "18446744073709551615", 13, "A") + ";");
  EXPECT_TRUE(HoldsUid(world, 11, 42));
  EXPECT_TRUE(HoldsUid(world, 11, 999));
  EXPECT_FALSE(HoldsUid(world, 12, 42));
  EXPECT_TRUE(HoldsUid(world, 12, 7));
  EXPECT_TRUE(HoldsUid(world, 13, std::numeric_limits<uint64_t>::max()));
  // 42 twice counts once; below 1000 in instance 11: 42 and 999.
  EXPECT_EQ(world.UidsBelow(11, 1000), 2);
  EXPECT_EQ(world.UidsBelow(11, 999), 1);
  EXPECT_EQ(world.UidsBelow(11, 42), 0);
  // Neither "x7" nor a number beyond 64 bits can equal a drawn UID.
  EXPECT_EQ(world.UidsBelow(12, std::numeric_limits<uint64_t>::max()), 1);
  EXPECT_EQ(world.UidsBelow(14, 1000), 0);
}

// Enough UIDs, out of order and repeated, spread over every byte of 64 bits, that they are sorted
// by their bytes rather than by comparing: they come back ascending, each once, per instance.
TEST(WorldQueriesTest, ManyUidsComeBackAscendingEachOnce) {
  TempFolder folder;
  std::vector<uint64_t> uids;
  uint64_t state = 7;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Twelve digits mostly, as builds draw them; every fifth a full 64 bits; a few repeated.
    uids.push_back(i % 5 == 0 ? state : (state >> 24) % 1000000000000ULL);
    if (i % 97 == 0) uids.push_back(uids.back());
  }
  std::string content = "INSERT INTO t VALUES ";
  for (std::size_t i = 0; i < uids.size(); ++i) {
    content += (i == 0 ? "" : ",") +
               Row(static_cast<int64_t>(i), std::to_string(uids[i]), i % 3 == 0 ? 12 : 11, "A");
  }
  const World world = Read(folder, content + ";");
  for (const int64_t instance : {11, 12}) {
    std::vector<uint64_t> expected;
    for (std::size_t i = 0; i < uids.size(); ++i) {
      if ((i % 3 == 0 ? 12 : 11) == instance) expected.push_back(uids[i]);
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    const std::span<const uint64_t> held = world.UidsOf(instance);
    EXPECT_EQ(std::vector<uint64_t>(held.begin(), held.end()), expected) << "instance " << instance;
  }
}

// Positions read as the database would: each coordinate the nearest single-precision value to
// the decimal written, however many digits it has and in whichever form.
TEST(WorldQueriesTest, PositionsReadTheNearestValueOfEveryDecimalForm) {
  const std::vector<std::string> coordinates = {"0",
                                                "0.0",
                                                "-0.0",
                                                "8472.64",
                                                "14513.41",
                                                "00012.50",
                                                ".5",
                                                "5.",
                                                "-1234.5678",
                                                "0.1",
                                                "16777217",
                                                "1e3",
                                                "2.5E-2",
                                                "123456789012345.6",
                                                "0.30000000000000004441",
                                                "999999999999999",
                                                "-99999.99999",
                                                "3.4028234e38",
                                                "+7.25"};
  for (const std::string& x : coordinates) {
    const std::optional<MapPoint> point = ReadPosition("[90,[" + x + ", 1.5,0.0]]");
    ASSERT_TRUE(point.has_value()) << x;
    EXPECT_EQ(point->x, static_cast<float>(std::strtod(x.c_str(), nullptr))) << x;
    EXPECT_EQ(std::signbit(point->x), x.front() == '-') << x;
    EXPECT_EQ(point->y, 1.5f);
  }
  for (const std::string x : {"", ".", "-", "1.2.3", "0x10", "inf", "nan", "1e", "--1", "1,5"}) {
    EXPECT_FALSE(ReadPosition("[90,[" + x + ",1.5,0.0]]").has_value()) << x;
  }
}

TEST(WorldQueriesTest, SummaryCountsTheDistributionsClassesHeld) {
  TempFolder folder;
  const World world =
      Read(folder, "INSERT INTO t VALUES " + Row(10, "1", 11, "Car_A") + "," +
                       Row(11, "2", 11, "Car_A") + "," + Row(12, "3", 11, "Tent") + ";");
  EXPECT_EQ(world.CountOfClass("Car_A"), 2);
  EXPECT_EQ(world.CountOfClass("car_a"), 0);
  EXPECT_EQ(world.CountOfClass("Tent"), 1);
  const WorldSummary summary = world.Summary({"Car_A", "Bike_C", "Car_A", "Heli_B"});
  EXPECT_EQ(summary.objects, 3);
  EXPECT_EQ(summary.files, 1u);
  EXPECT_EQ(summary.lowestId, 10);
  EXPECT_EQ(summary.highestId, 12);
  EXPECT_EQ(summary.distributionClasses, 3u);
  EXPECT_EQ(summary.distributionClassesHeld, 1u);
}

// Far more than one part of the file at a time: rows, strings and comments cross the parts'
// borders at many places; the answers and the line of a late bad row stay right.
TEST(WorldQueriesTest, ALargeFileReadsAcrossItsParts) {
  TempFolder folder;
  std::string content;
  int64_t lines = 0;  // in content so far
  const auto add = [&](const std::string& text) {
    content += text;
    lines += std::count(text.begin(), text.end(), '\n');
  };
  add("BEGIN;\n");
  constexpr int kRows = 30000;
  constexpr int kLateRow = 29990;
  int64_t lateRowLine = 0;
  for (int i = 0; i < kRows; ++i) {
    if (i % 1000 == 0)
      add(std::string(i == 0 ? "" : "-- next statement\n") + "INSERT INTO `object_data` VALUES\n");
    if (i == kLateRow) lateRowLine = lines + 1;
    // Strings of many lengths, one holding a line end, move every border to another place.
    const std::string padding(static_cast<std::size_t>(i % 37), 'p');
    add("\t" + Row(1000 + i, std::to_string(i), 11, padding + "''\n/* --", i * 0.5f, i) +
        (i % 1000 == 999 || i == kRows - 1 ? ";\n" : ",\n"));
  }
  add("COMMIT;\n");
  const World world = Read(folder, content);
  ASSERT_EQ(world.ObjectCount(), kRows);
  EXPECT_EQ(world.HighestId(), 1000 + kRows - 1);
  EXPECT_EQ(world.UidsBelow(11, kRows), kRows);
  EXPECT_EQ(world.Positions()[kRows - 1].x, (kRows - 1) * 0.5f);
  EXPECT_EQ(world.Positions()[kRows - 1].y, static_cast<float>(kRows - 1));
  EXPECT_EQ(world.CountOfClass("'\n/* --"), (kRows - 1) / 37 + 1);
  const std::optional<WorldIdClash> clash = FindIdClash(world, 1000 + kLateRow, 1000 + kRows);
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->line, lateRowLine);

  // The same file with the late row cut short: refused at that row's line.
  const std::string lateRow = "\t(" + std::to_string(1000 + kLateRow) + ",";
  const std::size_t at = content.find(lateRow);
  ASSERT_NE(at, std::string::npos);
  const std::size_t rowEnd = content.find("0.5, 0)", at);
  ASSERT_NE(rowEnd, std::string::npos);
  content = content.substr(0, at) + lateRow + " 1)" + content.substr(rowEnd + 7);
  Message error;
  EXPECT_FALSE(ReadWorldFiles({folder.WriteFile("cut.sql", content)}, error).has_value());
  EXPECT_EQ(error.text, "Error reading world file " + folder.PathOf("cut.sql") + " line " +
                            std::to_string(lateRowLine) + ": a row holds fewer than 8 values.");
}

}  // namespace

}  // namespace tavrine
