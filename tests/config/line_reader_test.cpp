/*
 * Runs LineReader over files written into a temporary folder and checks what a caller sees. The
 * table cases give the raw bytes of a file, whether it should open, and each expected line paired
 * with the AtEnd() seen after it; one parameterised test replays them all. The second fixture
 * covers what does not fit that table: paths that cannot be opened, closing early, line numbers,
 * cut lines and the stored path.
 */
#include "config/line_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

using std::string_literals::operator""s;

// The lines that ReadLine hands out, each with the AtEnd() seen right after it.
using Reads = std::vector<std::pair<std::string, bool>>;

struct ReaderCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold nothing but
  // letters, digits or underscores.
  const char* name;
  // A std::string rather than a C string, because one case has a zero byte in the middle that must
  // reach the file.
  std::string content;
  // What IsOpen() must say right after construction. An empty file or an overlong first line
  // counts as not open, although the file exists.
  bool opens;
  Reads reads;
};

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

// Content whose CR is the last byte of the reader's first 64 KiB block and whose LF starts the
// next one.
std::string CrLfAcrossBlocks() {
  std::string content;
  for (int i = 0; i < 65; ++i) {
    content += Repeat('L', 999) + "\n";
  }
  // The 65 lines above take 65 * 1000 = 65000 bytes and the 535 letters bring that to 65535, so
  // the CR is byte 65536, the last of the block, and the LF opens the next. Changing any of these
  // lengths moves the pair off the boundary.
  content += Repeat('T', 535) + "\r\nnext\n";
  return content;
}

// Empty lines and lines that start with "//" are expected to vanish without a read of their own,
// while a line of blanks or one with a space before the slashes stays. A file that ends in a line
// end needs one more read, an empty one, before AtEnd() turns true.
std::vector<ReaderCase> ReaderCases() {
  // The cases with 5000 letters expect exactly this string back, so they need kMaxLineLength to
  // stay below 5000.
  const std::string longest = Repeat('y', LineReader::kMaxLineLength);
  return {
      {"onlyEmptyAndComments", "\n//a\n\n//b\n", true, {{"", true}}},
      {"blankLineKept", "x\n   \n", true, {{"x", false}, {"   ", false}, {"", true}}},
      {"slashesThatAreNoComment",
       " //x\n/\n/a\n",
       true,
       {{" //x", false}, {"/", false}, {"/a", false}, {"", true}}},
      {"crBeforeLfDropped",
       "ab\r\ncd\re\r\n\r\n",
       true,
       {{"ab", false}, {"cd\re", false}, {"", true}}},
      {"zeroCutsLine", "a\0b\nc\n"s, true, {{"a", false}, {"c", false}, {"", true}}},
      {"emptyFileFailsCheck", "", false, {{"", true}}},
      {"emptyFirstLinePasses", "\nx\n", true, {{"x", false}, {"", true}}},
      {"singleLineWithoutEnd", "abc", true, {{"", true}}},
      {"lastLineWithoutEnd", "a\nb", true, {{"a", false}, {"b", true}}},
      {"lastLineWithEnd", "a\nb\n", true, {{"a", false}, {"b", false}, {"", true}}},
      {"trailingCommentWithoutEnd", "a\n//b", true, {{"a", false}, {"", true}}},
      {"loneCrAtEnd", "x\na\r", true, {{"x", false}, {"a\r", true}}},
      {"firstLineAtLimitPasses", longest + "\n", true, {{longest, false}, {"", true}}},
      {"firstLineAtLimitWithCrLfPasses", longest + "\r\n", true, {{longest, false}, {"", true}}},
      {"firstLineBeyondLimitFails", longest + "y\nx\n", false, {{"", true}}},
      {"longLineCutAndReadingGoesOn",
       "x\n" + Repeat('y', 5000) + "\r\nz\n",
       true,
       {{"x", false}, {longest, false}, {"z", false}, {"", true}}},
      {"longLineAcrossBlocksCut",
       "x\n" + Repeat('y', 200000) + "\nz\n",
       true,
       {{"x", false}, {longest, false}, {"z", false}, {"", true}}},
      {"longLastLineWithoutEnd", "x\n" + Repeat('y', 5000), true, {{"x", false}, {longest, true}}},
      {"byteOrderMarkPassedOver",
       "\xEF\xBB\xBF"
       "first\r\nsecond\r\n",
       true,
       {{"first", false}, {"second", false}, {"", true}}},
      {"byteOrderMarkBeforeComment", "\xEF\xBB\xBF//note\nx\n", true, {{"x", false}, {"", true}}},
      {"byteOrderMarkAloneIsEmpty", "\xEF\xBB\xBF", false, {{"", true}}},
      {"byteOrderMarkOnlyAtTheStart",
       "a\n\xEF\xBB\xBF"
       "b\n",
       true,
       {{"a", false},
        {"\xEF\xBB\xBF"
         "b",
         false},
        {"", true}}},
      {"partOfAMarkIsText", "\xEF\xBBx\n", true, {{"\xEF\xBBx", false}, {"", true}}},
      {"crLfAcrossBlocks", CrLfAcrossBlocks(), true,
       [] {
         // Parentheses matter here: they make 65 copies of one pair, one for each full line that
         // CrLfAcrossBlocks() writes, less its LF.
         Reads reads(65, {Repeat('L', 999), false});
         // 535 letters without a CR: the pair must be recognised although its halves come from
         // different blocks.
         reads.push_back({Repeat('T', 535), false});
         reads.push_back({"next", false});
         reads.push_back({"", true});
         return reads;
       }()},
  };
}

class LineReaderTest : public ::testing::TestWithParam<ReaderCase> {
 protected:
  TempFolder folder_;
};

// Replays one table row. The expectations do not stop the test, so one run shows each read that
// differs, labelled with its index.
TEST_P(LineReaderTest, HandsOutLinesAndEndsReading) {
  const ReaderCase& c = GetParam();
  LineReader reader(folder_.WriteFile("input.txt", c.content));
  EXPECT_EQ(reader.IsOpen(), c.opens);
  for (std::size_t i = 0; i < c.reads.size(); ++i) {
    const std::string line = reader.ReadLine();
    // The length is compared on its own so that a wrong cut in a line of thousands of equal
    // letters shows as two numbers.
    EXPECT_EQ(line.size(), c.reads[i].first.size()) << "read " << i;
    EXPECT_EQ(line, c.reads[i].first) << "read " << i;
    // Must follow the read, since the flag belongs to the line just handed out: for "a\nb" it is
    // true together with "b", for "a\nb\n" it is still false there.
    EXPECT_EQ(reader.AtEnd(), c.reads[i].second) << "read " << i;
  }
  // Once at the end, the reader stays there.
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Files, LineReaderTest, ::testing::ValuesIn(ReaderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class LineReaderPathTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

// A path that cannot be read must behave like a file already at its end, so a caller that skips
// the IsOpen() check gets an empty line and then stops.
TEST_F(LineReaderPathTest, FolderOrMissingFileDoesNotOpenAndEndsAtOnce) {
  std::filesystem::create_directory(folder_.PathOf("folder"));
  for (const std::string& path :
       {folder_.PathOf("folder"), folder_.PathOf("missing.txt"), std::string()}) {
    LineReader reader(path);
    EXPECT_FALSE(reader.IsOpen()) << path;
    EXPECT_EQ(reader.ReadLine(), "") << path;
    EXPECT_TRUE(reader.AtEnd()) << path;
  }
}

// Close() drops what is unread: "b" and "c" are never handed out, and AtEnd() lets a loop over the
// lines finish.
TEST_F(LineReaderPathTest, ClosedReaderEndsReadingLoop) {
  LineReader reader(folder_.WriteFile("input.txt", "a\nb\nc\n"));
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.ReadLine(), "a");
  reader.Close();
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.AtEnd());
}

// Every line of the file counts, the skipped ones too, so that a report can point at a line.
TEST_F(LineReaderPathTest, NumbersEveryLineAndTellsACutOne) {
  // The defaulted comparison lets the whole list be checked in one expectation, order and count
  // included.
  struct Read {
    std::string line;
    int64_t number;
    bool cut;
    bool operator==(const Read&) const = default;
  };
  const std::string longest(LineReader::kMaxLineLength, 'y');
  LineReader reader(folder_.WriteFile(
      "input.txt", "first\r\n\n// note\r\n" + longest + "y\r\n" + longest + "\r\nlast"));
  ASSERT_TRUE(reader.IsOpen());
  // Opening checks the first line, but that must not show in the count before the first
  // ReadLine().
  EXPECT_EQ(reader.LineNumber(), 0);
  std::vector<Read> reads;
  // "last" has no line end, so AtEnd() turns true along with it and no empty read joins the list.
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    reads.push_back({line, reader.LineNumber(), reader.LineWasCut()});
  }
  EXPECT_EQ(reads,
            (std::vector<Read>{
                {"first", 1, false}, {longest, 4, true}, {longest, 5, false}, {"last", 6, false}}));
}

TEST_F(LineReaderPathTest, KeepsItsPath) {
  const std::string path = folder_.WriteFile("input.txt", "a\n");
  EXPECT_EQ(LineReader(path).Path(), path);
}

}  // namespace

}  // namespace tavrine
