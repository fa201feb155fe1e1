/*
 * Checks the path from a distribution file to a weighted pick: reading lines into entries, turning
 * counts into running fractions, and finding the entry for a draw. The read tests compare names,
 * counts and the exact error text. The fraction tests compare floats bit for bit, because a pick
 * depends on which side of a fraction a draw falls. The draw tests then hold the draw table
 * against a plain search for the first fraction above the draw, first on small hand-made tables
 * and then on large distributions read from files.
 */
#include "vehicles/type_distribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

// Leaves the cumulative fraction out, so that the read cases can state names and counts alone; the
// fractions have tests of their own.
Entries NamesAndCounts(const TypeDistribution& distribution) {
  Entries entries;
  for (const DistributionEntry& entry : distribution.entries) {
    entries.emplace_back(entry.className, entry.count);
  }
  return entries;
}

// The reader drops the first line that is neither empty nor a comment, whatever it says, so other
// cases simply write "header" in its place.
constexpr const char* kHeader = "dynamic_vehicles[] = [\n";

struct ReadCase {
  const char* name;
  std::string content;
  // Empty for a successful read.
  std::string errorText;
  // For a failed read this stays empty, because a failure must leave no entries behind, not even
  // those of the good lines before it.
  Entries entries;
};

class DistributionReadTest : public testing::TestWithParam<ReadCase> {};

// The expected error text doubles as the expected result: an empty one means the read must
// succeed. The return value, the loaded flag, the error text and the entry count are compared one
// by one, so they cannot drift apart, and the path must be recorded after a failure as well.
TEST_P(DistributionReadTest, ReadsOrRejectsTheFile) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.WriteFile("dist.sqf", c.content);
  TypeDistribution distribution;
  const bool read = distribution.ReadFile(path);

  EXPECT_EQ(read, c.errorText.empty());
  EXPECT_EQ(distribution.loaded, read);
  EXPECT_EQ(distribution.errorText, c.errorText);
  EXPECT_EQ(distribution.filePath, path);
  EXPECT_EQ(NamesAndCounts(distribution), c.entries);
  EXPECT_EQ(distribution.entryCount, static_cast<int32_t>(c.entries.size()));
}

// The count is read after the first comma of the line, even one inside the class name, so
// ["Car,5x",3] gives 5. Only the exact line "];" ends the list; a blank on either side turns it
// into a bad data line. A final line break leaves one more, empty line behind it, and if the list
// has not ended by then, that line is reported as the bad one, with nothing after the colon.
// Without the final break the last entry is read normally and the missing end line is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, DistributionReadTest,
    testing::Values(
        ReadCase{"ThreeClasses",
                 std::string(kHeader) + "[\"Car_A\",5],\n[\"Truck_B\",2],\n[\"Bike_C\",1]\n];\n",
                 "",
                 {{"Car_A", 5}, {"Truck_B", 2}, {"Bike_C", 1}}},
        ReadCase{"ByteOrderMarkBeforeAComment",
                 "\xEF\xBB\xBF// saved by a Windows editor\r\n" + std::string(kHeader) +
                     "[\"Car_A\",5],\r\n[\"Truck_B\",2]\r\n];\r\n",
                 "",
                 {{"Car_A", 5}, {"Truck_B", 2}}},
        ReadCase{"CrLfLineEnds",
                 "header\r\n[\"Car_A\", 5],\r\n[\"Truck_B\", 2]\r\n];\r\n",
                 "",
                 {{"Car_A", 5}, {"Truck_B", 2}}},
        ReadCase{"EntryOnHeaderLineIsLost",
                 "[\"Car_A\",5],\n[\"Truck_B\",2]\n];\n",
                 "",
                 {{"Truck_B", 2}}},
        ReadCase{"CommentsEmptyLinesAndTrailingTextIgnored",
                 "// made for the test\n\nheader\n// trucks\n[\"Truck_B\",2], // most\n\n"
                 "//[\"Ghost\",9],\n  [ \"Car_A\" , 7 ] trailing words\n];\n",
                 "",
                 {{"Truck_B", 2}, {"Car_A", 7}}},
        ReadCase{"LinesAfterEndLineNotRead",
                 "header\n[\"Car_A\",5]\n];\nnot a data line\n",
                 "",
                 {{"Car_A", 5}}},
        ReadCase{"SameClassTwiceGivesTwoEntries",
                 "header\n[\"Car_A\",5]\n[\"Car_A\",1]\n];\n",
                 "",
                 {{"Car_A", 5}, {"Car_A", 1}}},
        ReadCase{
            "CountDigitsBeforeLetters", "header\n[\"Car_A\",12abc]\n];\n", "", {{"Car_A", 12}}},
        ReadCase{"CountBlanksAndSignAccepted", "header\n[\"Car_A\", +3]\n];\n", "", {{"Car_A", 3}}},
        ReadCase{
            "CommaInClassNameCountFollowsIt", "header\n[\"Car,5x\",3]\n];\n", "", {{"Car,5x", 5}}},
        ReadCase{"QuoteInClassNameKept",
                 "header\n[\"Hunter's_Pickup\",3]\n];\n",
                 "",
                 {{"Hunter's_Pickup", 3}}},
        ReadCase{"LastLineWithoutBreakOrEndLine",
                 "header\n[\"Car_A\",5]\n[\"Truck_B\",2]",
                 "",
                 {{"Car_A", 5}, {"Truck_B", 2}}},
        ReadCase{"HeaderAndEndLineOnly",
                 "header\n];\n",
                 "Error reading file -- no valid vehicle specs found.",
                 {}},
        ReadCase{"HeaderOnlyWithoutBreak",
                 "header",
                 "Error reading file -- no valid vehicle specs found.",
                 {}},
        ReadCase{"HeaderOnlyWithBreak", "header\n", "Error parsing data line: ", {}},
        ReadCase{"OneCharacterClassName",
                 "header\n[\"Car_A\",5]\n[\"C\",5]\n];\n",
                 "Error parsing data line: [\"C\",5]",
                 {}},
        ReadCase{
            "EmptyClassName", "header\n[\"\",5]\n];\n", "Error parsing data line: [\"\",5]", {}},
        ReadCase{"ZeroCount",
                 "header\n[\"Car_A\",0]\n];\n",
                 "Error parsing data line: [\"Car_A\",0]",
                 {}},
        ReadCase{"NegativeCount",
                 "header\n[\"Car_A\",-4]\n];\n",
                 "Error parsing data line: [\"Car_A\",-4]",
                 {}},
        ReadCase{"CountWithoutDigits",
                 "header\n[\"Car_A\",many]\n];\n",
                 "Error parsing data line: [\"Car_A\",many]",
                 {}},
        ReadCase{"CommaInClassNameWithoutDigitsAfterIt",
                 "header\n[\"Car, x\",3]\n];\n",
                 "Error parsing data line: [\"Car, x\",3]",
                 {}},
        ReadCase{"NoClosingBracket",
                 "header\n[\"Car_A\",5\n];\n",
                 "Error parsing data line: [\"Car_A\",5",
                 {}},
        ReadCase{
            "NoComma", "header\n[\"Car_A\" 5]\n];\n", "Error parsing data line: [\"Car_A\" 5]", {}},
        ReadCase{"BracketBeforeComma",
                 "header\n[\"Car_A\"] ,5\n];\n",
                 "Error parsing data line: [\"Car_A\"] ,5",
                 {}},
        ReadCase{"SecondQuoteMissing",
                 "header\n[\"Car_A,5]\n];\n",
                 "Error parsing data line: [\"Car_A,5]",
                 {}},
        ReadCase{"BackslashInClassName",
                 "header\n[\"Car_A\",5]\n[\"Car\\B\",5]\n];\n",
                 "Error parsing data line: [\"Car\\B\",5]",
                 {}},
        ReadCase{"LoneCarriageReturnInClassName",
                 "header\n[\"Car_A\",5]\n[\"Car\rB\",5]\n];\n",
                 "Error parsing data line: [\"Car\rB\",5]",
                 {}},
        ReadCase{"TabInClassName",
                 "header\n[\"Car\tB\",5]\n];\n",
                 "Error parsing data line: [\"Car\tB\",5]",
                 {}},
        ReadCase{"DeleteInClassName",
                 "header\n[\"Car\x7F\",5]\n];\n",
                 "Error parsing data line: [\"Car\x7F\",5]",
                 {}},
        ReadCase{"UnitSeparatorInClassName",
                 "header\n[\"Car\x1F\",5]\n];\n",
                 "Error parsing data line: [\"Car\x1F\",5]",
                 {}},
        ReadCase{"EndLineWithBlankAfter",
                 "header\n[\"Car_A\",5]\n]; \n",
                 "Error parsing data line: ]; ",
                 {}},
        ReadCase{"EndLineWithBlankBefore",
                 "header\n[\"Car_A\",5]\n ];\n",
                 "Error parsing data line:  ];",
                 {}},
        ReadCase{"MissingEndLineAfterLineBreak",
                 "header\n[\"Car_A\",5]\n",
                 "Error parsing data line: ",
                 {}},
        ReadCase{"MissingEndLineAfterComment",
                 "header\n[\"Car_A\",5]\n// the end\n\n",
                 "Error parsing data line: ",
                 {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A path that gives no lines at all fails with the same message as a list without entries; there
// is no separate text for a folder or an empty file. The path is still recorded.
TEST(DistributionReadTest, FolderOrEmptyFileReadsAsFileWithoutLines) {
  TempFolder folder;
  const std::string paths[] = {folder.Path(), folder.WriteFile("empty.sqf", "")};
  for (const std::string& path : paths) {
    TypeDistribution distribution;
    EXPECT_FALSE(distribution.ReadFile(path)) << path;
    EXPECT_EQ(distribution.errorText, "Error reading file -- no valid vehicle specs found.");
    EXPECT_EQ(distribution.filePath, path);
    EXPECT_EQ(distribution.entryCount, 0);
  }
}

// One object reads a good file, a bad one and a good one again. The bad file fails on its one
// character class name and must take Car_A from the first read with it; the third read must then
// clear the error text and hold only Truck_B.
TEST(DistributionReadTest, EachReadStartsFromEmpty) {
  TempFolder folder;
  TypeDistribution distribution;
  ASSERT_TRUE(distribution.ReadFile(folder.WriteFile("a.sqf", "header\n[\"Car_A\",5]\n];\n")));
  EXPECT_FALSE(distribution.ReadFile(folder.WriteFile("b.sqf", "header\n[\"X\",5]\n];\n")));
  EXPECT_TRUE(distribution.entries.empty());
  EXPECT_EQ(distribution.entryCount, 0);
  EXPECT_FALSE(distribution.loaded);

  ASSERT_TRUE(distribution.ReadFile(folder.WriteFile("c.sqf", "header\n[\"Truck_B\",2]\n];\n")));
  EXPECT_EQ(NamesAndCounts(distribution), (Entries{{"Truck_B", 2}}));
  EXPECT_EQ(distribution.errorText, "");

  distribution.Reset();
  EXPECT_TRUE(distribution.entries.empty());
  EXPECT_EQ(distribution.filePath, "");
  EXPECT_EQ(distribution.entryCount, 0);
  EXPECT_FALSE(distribution.loaded);
}

// The parser itself empties the list when a line fails, without help from the file reader: the
// zero count in the last line removes all fifty entries added before it.
TEST(ParseDistributionLineTest, FailedLineRemovesEveryEarlierEntry) {
  TypeDistribution distribution;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(ParseDistributionLine(distribution, "[\"Car_" + std::to_string(i) + "\",1]"));
  }
  EXPECT_FALSE(ParseDistributionLine(distribution, "[\"Car_A\",0]"));
  EXPECT_TRUE(distribution.entries.empty());
}

struct FractionCase {
  const char* name;
  std::vector<int32_t> counts;
  std::vector<float> fractions;
};

class CumulativeFractionTest : public testing::TestWithParam<FractionCase> {};

// Every entry starts with a fraction of -1, a value no share can have, so an entry that the
// computation skipped would show up in the comparison.
TEST_P(CumulativeFractionTest, RunningSharesInSinglePrecision) {
  TypeDistribution distribution;
  for (int32_t count : GetParam().counts) {
    distribution.entries.push_back({"Class", count, -1.0f});
  }
  ComputeCumulativeFractions(distribution);
  std::vector<float> fractions;
  for (const DistributionEntry& entry : distribution.entries) {
    fractions.push_back(entry.cumulativeFraction);
  }
  EXPECT_EQ(fractions, GetParam().fractions);
}

constexpr float kTenthsSum = 1.0000001f;  // ten times 0.1f, added in single precision
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Each count is divided by the total and the shares are added up: 5, 2 and 1 of 8 give 0.625, then
// 0.875, then 1. Ten equal counts show the rounding of each addition, which moves the later sums
// off the plain tenths. In the last case kMax / 2^32 rounds to 0.5 in single precision, and the
// share of the final 2, about 5e-10, is too small to move 1.0.
INSTANTIATE_TEST_SUITE_P(
    Counts, CumulativeFractionTest,
    testing::Values(FractionCase{"FiveTwoOne", {5, 2, 1}, {0.625f, 0.875f, 1.0f}},
                    FractionCase{"Single", {7}, {1.0f}},
                    FractionCase{"TenEqual",
                                 std::vector<int32_t>(10, 3),
                                 {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.70000005f, 0.8000001f,
                                  0.9000001f, kTenthsSum}},
                    // The total is 2^32: a 32-bit sum would wrap to 0.
                    FractionCase{"TotalBeyond32Bits", {kMax, kMax, 2}, {0.5f, 1.0f, 1.0f}}),
    [](const testing::TestParamInfo<FractionCase>& info) { return std::string(info.param.name); });

// The last sum is not forced back to 1. Ten additions of 0.1f end exactly one float above it, so
// code that uses the fractions must not take 1 as their upper limit.
TEST(CumulativeFractionTest, TenEqualCountsEndJustAboveOne) {
  TypeDistribution distribution;
  distribution.entries.assign(10, {"Class", 1, 0.0f});
  ComputeCumulativeFractions(distribution);
  EXPECT_EQ(distribution.entries.back().cumulativeFraction, std::nextafter(1.0f, 2.0f));
}

// The two counts add up to 4294967294, which a signed 32-bit total cannot hold. Reading a file
// computes the fractions as well, so the wide sum is checked here through ReadFile.
TEST(DistributionReadTest, CountsBeyond32BitsTogetherGiveFiniteFractions) {
  TempFolder folder;
  TypeDistribution distribution;
  ASSERT_TRUE(distribution.ReadFile(
      folder.WriteFile("big.sqf", "header\n[\"Car_A\",2147483647]\n[\"Car_B\",2147483647]\n];\n")));
  ASSERT_EQ(distribution.entries.size(), 2u);
  EXPECT_EQ(distribution.entries[0].cumulativeFraction, 0.5f);
  EXPECT_EQ(distribution.entries[1].cumulativeFraction, 1.0f);
}

// The plain definition of a pick, used as the reference: the first entry whose fraction is
// strictly greater than the draw, or the last entry if there is none. The distribution must have
// at least one entry, since size() - 1 would wrap on an empty list.
std::size_t LinearEntryForDraw(const TypeDistribution& distribution, float draw) {
  for (std::size_t i = 0; i < distribution.entries.size(); ++i) {
    if (distribution.entries[i].cumulativeFraction > draw) {
      return i;
    }
  }
  return distribution.entries.size() - 1;
}

// In the table with three fractions of 0.25 the second and third entry can never be picked: a draw
// below 0.25 stops at the first, and 0.25 itself goes on to the entry with 0.5.
TEST(EntryForDrawTest, AgreesWithTheFirstFractionAboveTheDraw) {
  const std::vector<std::vector<float>> tables = {
      {1.0f},
      {0.625f, 0.875f, 1.0f},
      {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.70000005f, 0.8000001f, 0.9000001f, kTenthsSum},
      // Equal neighbours (a tiny share lost against a big total) and a last fraction below 1.
      {0.25f, 0.25f, 0.25f, 0.5f, 0.75f, 0.99999994f},
  };
  // The draws sit on the fractions and right beside them, where an answer is most easily off by
  // one. 1.0 and kTenthsSum have no greater fraction in some or all of the tables, which brings in
  // the fallback to the last entry.
  const float draws[] = {0.0f,  1e-7f,       0.1f,        0.24999999f, 0.25f,     0.3f,
                         0.5f,  0.6249999f,  0.625f,      0.7f,        0.875f,    0.9000001f,
                         0.95f, 0.99999994f, 0.99999988f, 1.0f,        kTenthsSum};
  for (const std::vector<float>& fractions : tables) {
    TypeDistribution distribution;
    for (float fraction : fractions) {
      distribution.entries.push_back({"Class", 1, fraction});
    }
    for (float draw : draws) {
      EXPECT_EQ(DrawTable(distribution).EntryForDraw(draw), LinearEntryForDraw(distribution, draw))
          << "draw " << draw << " over " << fractions.size() << " entries";
    }
  }
}

// Large distributions read from files, their guide slices and every fraction's neighbours: the
// draw table agrees with the first fraction above the draw, draw by draw. The fractions of a file
// never fall, so a binary search finds that fraction as the walk over the entries does.
TEST(EntryForDrawTest, LargeDistributionsAgreeAtEveryBoundary) {
  TempFolder folder;
  for (const int classes : {2, 3, 17, 1000, 10000}) {
    SCOPED_TRACE(classes);
    std::string text = "header\n";
    for (int c = 0; c < classes; ++c) {
      // One class in 97, starting with the fourth, weighs 250000 and the others 1 to 20, so very
      // narrow shares lie next to wide ones. The sizes 2 and 3 stay without a heavy class.
      const int count = c % 97 == 3 ? 250000 : 1 + (c * 7919) % 20;
      text += "[\"Class_" + std::to_string(c) + "\"," + std::to_string(count) + "]\n";
    }
    TypeDistribution distribution;
    ASSERT_TRUE(distribution.ReadFile(folder.WriteFile("large.sqf", text + "];\n")));
    const DrawTable table(distribution);
    const auto fractionBelow = [](const DistributionEntry& a, const DistributionEntry& b) {
      return a.cumulativeFraction < b.cumulativeFraction;
    };
    // The binary search below is only valid on fractions that never fall, so the order is checked
    // before it serves as the reference.
    ASSERT_TRUE(
        std::is_sorted(distribution.entries.begin(), distribution.entries.end(), fractionBelow));
    // Gives the same answer as LinearEntryForDraw without walking the list, which matters with
    // 62777 draws over 10000 entries. If no fraction is greater, upper_bound returns the end, and
    // the minimum brings the index back to the last entry.
    const auto firstAbove = [&distribution](float draw) {
      const auto above = std::upper_bound(distribution.entries.begin(), distribution.entries.end(),
                                          draw, [](float value, const DistributionEntry& entry) {
                                            return value < entry.cumulativeFraction;
                                          });
      const auto index = static_cast<std::size_t>(above - distribution.entries.begin());
      return std::min(index, distribution.entries.size() - 1);
    };
    // Draws outside the range from 0 to 1 must still give a valid index: -1 picks the first entry
    // and 2 the last.
    std::vector<float> draws = {0.0f, -0.0f, -1.0f, 1.0f, 2.0f, 0.99999988f, 0.99999994f};
    // For each fraction, the float just below it, the fraction itself and the float just above it.
    // The entry has to change between the first two, because a draw equal to a fraction no longer
    // belongs to that entry.
    for (const DistributionEntry& entry : distribution.entries) {
      float draw = entry.cumulativeFraction;
      draws.push_back(std::nextafter(draw, 0.0f));
      draws.push_back(draw);
      draws.push_back(std::nextafter(draw, 2.0f));
    }
    // 16384 is 2^14, so each start is an exact float and its lower neighbour lies in the slice
    // before. Slice 0 has none below: stepping from 0 towards 0 just gives 0 again.
    for (int slice = 0; slice <= 16384; ++slice) {
      const float start = static_cast<float>(slice) / 16384.0f;
      draws.push_back(start);
      draws.push_back(std::nextafter(start, 0.0f));
    }
    // At most ten mismatches are printed for each size. The counter moves only when the answers
    // differ, and the test has already failed by the time the rest are passed over.
    int reported = 0;
    for (const float draw : draws) {
      const std::size_t expected = firstAbove(draw);
      if (table.EntryForDraw(draw) != expected && reported++ < 10) {
        ADD_FAILURE() << "draw " << draw << ": " << table.EntryForDraw(draw) << " instead of "
                      << expected;
      }
    }
  }
}

// A draw of 0.625 is not below A's fraction of 0.625 and so picks B. At 0.99999994 no fraction is
// greater, and C is picked because it is the last entry.
TEST(EntryForDrawTest, PicksByStrictlyGreaterFraction) {
  TypeDistribution distribution;
  distribution.entries = {{"A", 5, 0.625f}, {"B", 2, 0.875f}, {"C", 1, 0.99999994f}};
  const std::pair<float, std::size_t> cases[] = {{0.0f, 0},   {0.6249999f, 0},  {0.625f, 1},
                                                 {0.875f, 2}, {0.99999994f, 2}, {0.99999988f, 2}};
  for (const auto& [draw, index] : cases) {
    EXPECT_EQ(DrawTable(distribution).EntryForDraw(draw), index) << draw;
  }
}

}  // namespace

}  // namespace tavrine
