/*
 * Checks that ReadWholeFile gives back a file's bytes unchanged, counts a file of exactly the
 * limit as readable, and tells one that is too large from one that cannot be read. A table of
 * sizes and limits drives the first test body; the others cover paths that are missing, name a
 * folder or leave ASCII. Each test works in a TempFolder of its own.
 */
#include "config/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/file_access.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

std::string AsText(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The limit is held to the byte, whatever size the file is against the reads' blocks.
struct LimitCase {
  std::size_t size;
  std::size_t mostBytes;
  WholeFileRead expected;
};

class WholeFileLimitTest : public ::testing::TestWithParam<LimitCase> {
 protected:
  TempFolder folder_;
};

TEST_P(WholeFileLimitTest, ReadsEveryByteUpToTheLimitAndNoFileBeyondIt) {
  const LimitCase& c = GetParam();
  std::string content(c.size, '\0');
  // As 7 is odd, the pattern passes through all 256 byte values before repeating (i = 36 gives
  // 253, i = 37 wraps to 4), so from 256 bytes on the content holds zeros and line ends too.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + 1);
  const std::string path = folder_.WriteFile("data.bin", content);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(ReadWholeFile(path, c.mostBytes, bytes), c.expected);
  if (c.expected == WholeFileRead::kRead) {
    EXPECT_EQ(AsText(bytes), content);
  }
}

constexpr std::size_t kMiB = std::size_t{1} << 20;

// An empty file is within a limit of zero. The last case ends 5 bytes past a whole number of
// mebibytes, well below its limit.
INSTANTIATE_TEST_SUITE_P(Sizes, WholeFileLimitTest,
                         ::testing::Values(LimitCase{0, 0, WholeFileRead::kRead},
                                           LimitCase{1, 0, WholeFileRead::kTooLarge},
                                           LimitCase{300, 300, WholeFileRead::kRead},
                                           LimitCase{301, 300, WholeFileRead::kTooLarge},
                                           LimitCase{kMiB, kMiB, WholeFileRead::kRead},
                                           LimitCase{kMiB + 1, kMiB, WholeFileRead::kTooLarge},
                                           LimitCase{2 * kMiB + 5, 3 * kMiB,
                                                     WholeFileRead::kRead}));

// A folder must not pass for an empty file; some systems let it be opened and fail only the read.
TEST(WholeFileTest, MissingFileAndFolderCannotBeRead) {
  TempFolder folder;
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadWholeFile(folder.PathOf("missing.png"), 100, bytes), WholeFileRead::kCannotRead);
  ASSERT_TRUE(std::filesystem::create_directory(NativePath(folder.PathOf("sub"))));
  EXPECT_EQ(ReadWholeFile(folder.PathOf("sub"), 100, bytes), WholeFileRead::kCannotRead);
}

// A folder named outside ASCII and outside every ANSI code page: the logic's UTF-8 bytes must
// open the file on every system.
TEST(WholeFileTest, ReadsFromAFolderNamedOutsideAscii) {
  TempFolder folder;
  // The literal is split before "bersicht" because b and e are hex digits and would extend the
  // escape.
  const std::string sub =
      "Karten \xE2\x80\x93 \xC3\x9C"
      "bersicht \xE8\xBB\x8A";
  ASSERT_TRUE(std::filesystem::create_directory(NativePath(folder.PathOf(sub))));
  const std::string path = folder.WriteFile(sub + "/insel_maske.png", "\x89PNG bytes");
  std::vector<uint8_t> bytes;
  ASSERT_EQ(ReadWholeFile(path, 100, bytes), WholeFileRead::kRead);
  EXPECT_EQ(AsText(bytes), "\x89PNG bytes");
}

}  // namespace

}  // namespace tavrine
