// World files that cannot make a world: each refused with a line naming the file, the line and
// what is wrong, and no world.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/file_access.h"
#include "tests/support/temp_folder.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

using std::string_literals::operator""s;

// One refused file: its name ends the test's name, its content is written to disk and the rest
// goes into the expected message.
struct BadWorld {
  const char* name;
  // A string with its own length, because some contents hold NUL bytes that would end a C string.
  std::string content;
  // 0 for a file refused without a line.
  int line;
  std::string what;
};

// Twelve values without a line end or a closing separator, so a case can put it anywhere without
// shifting its line numbers.
constexpr const char* kGoodRow =
    "(1, 2, 11, 'Car_A', '2014-08-26 09:05:03', '2014-08-26 09:05:03', 0, '[5,[1.0,2.0,0.0]]', "
    "'[]', '[]', 0.5, 0)";

// Seven plain values come first, so `position` lands as the 8th. It goes in as it stands: the
// caller brings the quotes, which is how NULL and a bare 5 can be tried too.
std::string WithPosition(const std::string& position) {
  return "INSERT INTO t VALUES (1, 2, 11, 'Car_A', 0, 0, 0, " + position + ", '[]');\n";
}

const std::vector<BadWorld>& BadWorldCases() {
  // Lines count from 1, and an unclosed string, row or comment is expected at the line where it
  // opens: UnterminatedString runs on past its line end but is reported at 2. BinaryJunk has two
  // line feeds before its first NUL, hence 3. The s suffix keeps the NUL bytes, where a plain
  // literal would be cut at the first. Two values stand past a limit: 9223372036854775808 is one
  // above the largest signed 64-bit number, and 1e39 is above the largest float, about 3.4e38.
  static const std::vector<BadWorld> cases = {
      {"NulByte", "BEGIN;\nINSERT INTO t VALUES\n" + std::string(kGoodRow) + "\0;\n"s, 3,
       "the file is not text (it holds a NUL byte)"},
      {"NulByteInAString", "INSERT INTO t VALUES ('a\0b');"s, 1,
       "the file is not text (it holds a NUL byte)"},
      {"BinaryJunk", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, 3,
       "the file is not text (it holds a NUL byte)"},
      {"SevenValues",
       "INSERT INTO t VALUES\n" + std::string(kGoodRow) + ",\n(2, 3, 11, 'Car_A', 0, 0, 0);\n", 3,
       "a row holds fewer than 8 values"},
      {"EmptyRow", "INSERT INTO t VALUES ();\n", 1, "a row holds fewer than 8 values"},
      {"PositionBare", WithPosition("5"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionNull", WithPosition("NULL"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionWithoutZ", WithPosition("'[5,[1.0,2.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionWithoutDirection", WithPosition("'[[1.0,2.0,0.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionTrailingText", WithPosition("'[5,[1.0,2.0,0.0]] x'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionNotANumber", WithPosition("'[5,[nan,2.0,0.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionInfinite", WithPosition("'[5,[1.0,inf,0.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionBeyondFloat", WithPosition("'[5,[1e39,2.0,0.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionHex", WithPosition("'[5,[0x10,2.0,0.0]]'"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"PositionEmpty", WithPosition("''"), 1,
       "the position (the 8th value) is not '[direction,[x,y,z]]'"},
      {"IdNull", "INSERT INTO t VALUES\n(NULL, 2, 11, 'A', 0, 0, 0, '[5,[1,2,0]]');\n", 2,
       "the object ID (the 1st value) is not a whole number"},
      {"IdFraction", "INSERT INTO t VALUES (1.5, 2, 11, 'A', 0, 0, 0, '[5,[1,2,0]]');\n", 1,
       "the object ID (the 1st value) is not a whole number"},
      {"IdBeyond64Bits",
       "INSERT INTO t VALUES (9223372036854775808, 2, 11, 'A', 0, 0, 0, '[5,[1,2,0]]');\n", 1,
       "the object ID (the 1st value) is not a whole number"},
      {"UnterminatedString", "BEGIN;\nINSERT INTO t VALUES (1, 2, 11, 'Car_A\n, 0);\n", 2,
       "a string is not closed"},
      {"StringEndsInBackslash", "INSERT INTO t VALUES (1, 2, 11, 'Car_A\\", 1,
       "a string is not closed"},
      {"UnterminatedStringOutsideInsert", "SET NAMES 'utf8;\n", 1, "a string is not closed"},
      {"UnterminatedName", "INSERT INTO `t VALUES (1);\n", 1, "a string is not closed"},
      {"UnclosedRow", "INSERT INTO t VALUES\n(1, 2, 11, 'Car_A', 0, 0, 0, '[5,[1,2,0]]'", 2,
       "a row is not closed"},
      {"UnclosedComment", "INSERT INTO t VALUES " + std::string(kGoodRow) + ";\n/* the end\n", 2,
       "a comment is not closed"},
  };
  return cases;
}

class BadWorldTest : public ::testing::TestWithParam<BadWorld> {};

TEST_P(BadWorldTest, IsRefusedNamingTheFileAndTheLine) {
  const BadWorld& c = GetParam();
  TempFolder folder;
  // A readable file goes first, so the message has to name the second file, and the rows already
  // read must not come back as a world.
  const std::string good =
      folder.WriteFile("good.sql", "INSERT INTO t VALUES " + std::string(kGoodRow) + ";");
  const std::string path = folder.WriteFile("world.sql", c.content);
  Message error;
  EXPECT_FALSE(ReadWorldFiles({good, path}, error).has_value());
  EXPECT_EQ(error.kind, MessageKind::kError);
  EXPECT_EQ(error.text, "Error reading world file " + path + " line " + std::to_string(c.line) +
                            ": " + c.what + ".");
}

// The case's name replaces the running number in the test's name; GoogleTest wants each such name
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadWorldTest, ::testing::ValuesIn(BadWorldCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadWorldFileTest, AMissingFileOrAFolderIsRefusedWithoutALine) {
  TempFolder folder;
  // Without the folder the second path would be one more missing file, and the test would prove
  // nothing about folders.
  ASSERT_TRUE(std::filesystem::create_directory(NativePath(folder.PathOf("folder.sql"))));
  for (const std::string& path : {folder.PathOf("missing.sql"), folder.PathOf("folder.sql")}) {
    // A new message for each path, so the text of the first refusal cannot pass for the second's.
    Message error;
    EXPECT_FALSE(ReadWorldFiles({path}, error).has_value());
    EXPECT_EQ(error.text,
              "Error reading world file " + path + ": the file cannot be opened or read.");
  }
}

}  // namespace

}  // namespace tavrine
