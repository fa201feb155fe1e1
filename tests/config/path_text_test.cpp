/*
 * Checks how paths are split and how file names reach the disk. FolderOfPath is compared with a
 * table that has one answer for each separator rule. File names beyond ASCII then go through
 * LineWriter, LineReader and NativePath, which must all arrive at the same file.
 */
#include "config/path_text.h"

#include <gtest/gtest.h>

#include <string>

#include "config/file_access.h"
#include "config/line_reader.h"
#include "config/line_writer.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

// Taken from the separators that the code itself uses, so the tests pick their expected column
// without asking for the platform.
constexpr bool kBackslashSeparates = kPathSeparators.find('\\') != std::string_view::npos;

// The expected folder keeps its closing separator and is empty if the path has none, so folder
// plus name gives the path again.
struct FolderCase {
  const char* path;
  const char* folder;             // where only "/" ends a folder (POSIX)
  const char* folderByBackslash;  // where "\" ends one too (Windows)
};

class FolderOfPathTest : public ::testing::TestWithParam<FolderCase> {};

// "dir/sub\\name" shows the difference: "dir/" where the backslash is part of a name, "dir/sub\\"
// where it separates.
TEST_P(FolderOfPathTest, EndsAtTheLastSeparatorOfTheSystem) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(FolderOfPath(c.path), kBackslashSeparates ? c.folderByBackslash : c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FolderOfPathTest,
    ::testing::Values(FolderCase{"name.sql", "", ""}, FolderCase{"/", "/", "/"},
                      FolderCase{"/tmp/run/name.sql", "/tmp/run/", "/tmp/run/"},
                      FolderCase{"C:\\out\\name.sql", "", "C:\\out\\"},
                      FolderCase{"..\\win/name.sql", "..\\win/", "..\\win/"},
                      FolderCase{"dir/sub\\name", "dir/", "dir/sub\\"},
                      FolderCase{"C:\\", "", "C:\\"}));

// Names outside every ANSI code page are the logic's UTF-8 bytes; they must reach the disk and
// come back as the same file.
class FileNameTest : public ::testing::TestWithParam<const char*> {
 protected:
  TempFolder folder_;
};

TEST_P(FileNameTest, WrittenReplacedAndReadUnderItsOwnName) {
  const std::string path = folder_.PathOf(GetParam());
  // The first round creates the file and the second replaces it, so both ways of putting it in
  // place meet the name. Writer and reader are gone by the end of a round, before the next writer
  // starts.
  for (const char* content : {"first", "second, replacing the first"}) {
    LineWriter writer(path);
    writer.WriteLine(content);
    ASSERT_TRUE(writer.Close()) << content;
    LineReader reader(path);
    ASSERT_TRUE(reader.IsOpen()) << content;
    EXPECT_EQ(reader.ReadLine(), content);
  }
  EXPECT_EQ(ReadFileBytes(path), "second, replacing the first\r\n");
  // Looks the name up through the file system library, apart from the reader. With the count of
  // one below, this rules out a second file under a garbled name.
  EXPECT_TRUE(std::filesystem::is_regular_file(NativePath(path)));
  EXPECT_EQ(folder_.FileCount(), 1u);
  EXPECT_TRUE(std::filesystem::remove(NativePath(path)));
  EXPECT_EQ(folder_.FileCount(), 0u);
}

// The names include UTF-8 sequences of two, three and four bytes. No name generator is given,
// since dots and spaces are not allowed in test names; the cases are numbered instead.
INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values("plain.sql", "with space.sql",
                                           "vozidla_\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD.sql",
                                           "\xE8\xBB\x8A\xE4\xB8\xA1.sql",
                                           "\xF0\x9F\x9A\x97 emoji.sql"));

}  // namespace

}  // namespace tavrine
