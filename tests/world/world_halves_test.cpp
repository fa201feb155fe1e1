// A large world file is read in two halves at once. Whatever stands at its middle, the world (or
// the refusal, with its line) is exactly what one scan from the start finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

using std::string_literals::operator""s;

// One row of `id`, its class name and its damage list as given.
std::string Row(int id, const std::string& className, const std::string& damage = "[]") {
  // The numbers follow from `id`, so a lost or swapped row shows up: 98 gives UID 100686, instance
  // 11 and the position 98.25, 1.5 (98 % 97 is 1). The texts go in unescaped.
  return "(" + std::to_string(id) + ", " + std::to_string(100000 + id * 7) + ", " +
         std::to_string(11 + id % 2) + ", '" + className +
         "', '2014-08-26 09:05:03', '2014-08-26 09:05:03', 0, '[5,[" + std::to_string(id) + ".25," +
         std::to_string(id % 97) + ".5,0.0]]', '[]', '" + damage + "', 0.5, 0)";
}

// `rows` rows in statements of `perStatement`, the row `odd` (if any) replaced by `oddRow`.
std::string Rows(int rows, int perStatement, const std::string& separator, int odd = -1,
                 const std::string& oddRow = {}) {
  std::string content = "BEGIN;\n";
  // Row i gets the ID i + 1, and every call starts again at 1, so contents joined from two calls
  // repeat IDs and UIDs. The default `odd` of -1 matches no row.
  for (int i = 0; i < rows; ++i) {
    if (i % perStatement == 0) content += "INSERT INTO `world_objects` VALUES\n\t";
    content += i == odd ? oddRow : Row(i + 1, i % 3 == 0 ? "Car_A" : "Truck_B");
    // The last row closes its statement even when that is not full: 2000 rows in sevens make 285
    // whole statements and one of 5.
    content += (i % perStatement == perStatement - 1 || i == rows - 1) ? ";\n" : separator;
  }
  return content + "COMMIT;\n";
}

struct Halves {
  const char* name;
  std::string content;
};

const std::vector<Halves>& HalvesCases() {
  // Strings across the middle that hold what looks like the start of a row, or of a statement.
  const std::string fakeRow = std::string(2000, 'x') + ",(9, 9" + std::string(2000, 'y');
  // 300 rows stand on either side of the long string. The 2000 filler characters before and after
  // the look-alike keep the file's middle within the string, although the two sides are not
  // equally long.
  const std::string fakeStatement =
      std::string(2000, 'x') + "\nINSERT INTO t VALUES (9, 9" + std::string(2000, 'y') + "),(";
  // The last four cases are refused. BadRowsInBothHalves has its bad rows at the 401st and the
  // 1501st of 2000, so the refusal must name the earlier one even though the second half holds one
  // of its own.
  static const std::vector<Halves> cases = {
      {"RowsOfOneStatement", Rows(2000, 2000, ",\n\t")},
      {"RowsOfManyStatements", Rows(2000, 7, ",")},
      {"OneRowAStatement", Rows(2000, 1, ",")},
      {"RowLikeStringAcrossTheMiddle",
       Rows(301, 1000, ",\n\t", 300, Row(301, "Odd", fakeRow)) + Rows(300, 1000, ",")},
      {"StatementLikeStringAcrossTheMiddle",
       Rows(301, 1000, ",\n\t", 300, Row(301, "Odd", fakeStatement)) + Rows(300, 1000, ",")},
      {"CommentAcrossTheMiddle", Rows(300, 1000, ",") + "/* " + std::string(6000, '-') +
                                     ",(1,2\nINSERT x */\n" + Rows(300, 1000, ",")},
      {"SqliteDump", "PRAGMA foreign_keys=OFF;\n" + Rows(300, 1, ",") +
                         "INSERT INTO t VALUES(1,2,11,'back\\',0,0,0,'[5,[1.0,2.0,0.0]]');\n" +
                         Rows(300, 1, ",")},
      {"BadRowInTheSecondHalf", Rows(2000, 100, ",\n\t", 1500, "(1, 2)")},
      {"BadRowsInBothHalves",
       Rows(1000, 100, ",\n\t", 400, "(1, 2)") + Rows(1000, 100, ",\n\t", 500, "(3, 4)")},
      {"NulByteInTheSecondHalf", Rows(2000, 100, ",\n\t") + "\0"s + Rows(5, 5, ",")},
      {"UnclosedStringAtTheEnd", Rows(2000, 2000, ",\n\t") + "INSERT INTO t VALUES ('open"},
  };
  return cases;
}

class WorldHalvesTest : public ::testing::TestWithParam<Halves> {};

TEST_P(WorldHalvesTest, ReadsWhatOneScanReads) {
  TempFolder folder;
  const std::string path = folder.WriteFile("world.sql", GetParam().content);
  Message wholeError;
  Message halvesError;
  // The same file is read twice: the largest limit keeps it to one scan, whose result is the
  // yardstick, and a limit of 1 has it read in halves.
  const std::optional<World> whole =
      ReadWorldFiles({path}, wholeError, std::numeric_limits<int64_t>::max());
  const std::optional<World> halves = ReadWorldFiles({path}, halvesError, 1);
  // Fatal, because the checks below dereference both worlds.
  ASSERT_EQ(whole.has_value(), halves.has_value()) << halvesError.text;
  EXPECT_EQ(halvesError.text, wholeError.text);
  // A refused case ends here; its text, line included, has been compared already.
  if (!whole) return;
  ASSERT_EQ(halves->ObjectCount(), whole->ObjectCount());
  // The smallest readable case, CommentAcrossTheMiddle, holds 300 + 300 rows; without this bound
  // two equally empty worlds would pass.
  EXPECT_GE(whole->ObjectCount(), 600);
  EXPECT_EQ(halves->LowestId(), whole->LowestId());
  EXPECT_EQ(halves->HighestId(), whole->HighestId());
  ASSERT_EQ(halves->Positions().size(), whole->Positions().size());
  // Compared index by index, so the second half's rows have to follow the first's in the same
  // order as in one scan.
  for (std::size_t i = 0; i < whole->Positions().size(); ++i) {
    ASSERT_EQ(halves->Positions()[i].x, whole->Positions()[i].x) << i;
    ASSERT_EQ(halves->Positions()[i].y, whole->Positions()[i].y) << i;
  }
  // The two instances that Row hands out: 11 for even IDs, 12 for odd ones.
  for (const int64_t instance : {11, 12}) {
    const std::span<const uint64_t> a = whole->UidsOf(instance);
    const std::span<const uint64_t> b = halves->UidsOf(instance);
    EXPECT_EQ(std::vector<uint64_t>(b.begin(), b.end()), std::vector<uint64_t>(a.begin(), a.end()));
  }
  for (const char* className : {"Car_A", "Truck_B", "Odd"}) {
    EXPECT_EQ(halves->CountOfClass(className), whole->CountOfClass(className)) << className;
  }
  // The split must not show in the result: the world lists one file, with the object count and ID
  // range of both halves together.
  ASSERT_EQ(halves->Files().size(), 1u);
  EXPECT_EQ(halves->Files()[0].objects, whole->Files()[0].objects);
  EXPECT_EQ(halves->Files()[0].lowestId, whole->Files()[0].lowestId);
  EXPECT_EQ(halves->Files()[0].highestId, whole->Files()[0].highestId);
}

INSTANTIATE_TEST_SUITE_P(Files, WorldHalvesTest, ::testing::ValuesIn(HalvesCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tavrine
