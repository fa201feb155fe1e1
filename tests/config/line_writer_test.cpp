#include "config/line_writer.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "config/system_error.h"
#include "tests/config/file_size_limit.h"
#include "tests/support/skip_on_windows.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

using std::string_literals::operator""s;

#ifdef _WIN32
constexpr int kPathNotFound = ERROR_PATH_NOT_FOUND;
// Windows has no files without a name; a scratch file has one until it is closed.
bool FileSystemHasUnnamedFiles(const std::string&) {
  return false;
}
constexpr std::size_t kScratchNamesWhileWriting = 1;
#else
constexpr int kPathNotFound = 0;
bool FileSystemHasUnnamedFiles(const std::string& folder) {
  const int probe = open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
  if (probe < 0) return false;
  close(probe);
  return true;
}
constexpr std::size_t kScratchNamesWhileWriting = 0;
#endif

class LineWriterTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(LineWriterTest, EveryLineEndsInCrLf) {
  const std::string path = folder_.PathOf("out.txt");
  LineWriter writer(path);
  writer.WriteLine("first");
  writer.WriteLine("");
  writer.WriteLine("two\nparts");
  writer.WriteLine("cr\rstays");
  writer.WriteLine("already\r\n");
  writer.WriteLine(std::string("zero\0inside", 11));
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(writer.FailureReason(), "");
  EXPECT_EQ(ReadFileBytes(path),
            "first\r\n\r\ntwo\r\nparts\r\ncr\rstays\r\nalready\r\r\n\r\nzero\0inside\r\n"s);
  EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(LineWriterTest, BytesArriveAsGivenLargeOnesWhole) {
  const std::string path = folder_.PathOf("picture.png");
  std::string large(600 * 1024, '\x89');
  large[1000] = '\n';
  LineWriter writer(path);
  writer.WriteBytes("\x89PNG\r\n\x1a\n"s);
  writer.WriteBytes(std::string("\0\n", 2));
  writer.WriteBytes(large);
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), "\x89PNG\r\n\x1a\n\0\n"s + large);
}

TEST_F(LineWriterTest, NothingStandsAtTargetBeforeClose) {
  const std::string path = folder_.PathOf("out.txt");
  LineWriter writer(path);
  writer.WriteLine("pending");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), "pending\r\n");
}

TEST_F(LineWriterTest, DestructionCompletesFile) {
  const std::string path = folder_.PathOf("out.txt");
  {
    LineWriter writer(path);
    writer.WriteLine("kept");
  }
  EXPECT_EQ(ReadFileBytes(path), "kept\r\n");
  EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(LineWriterTest, ReplacesExistingFileAndKeepsItsPermissions) {
  SKIP_ON_WINDOWS("Windows files have no POSIX mode bits to keep");
  const std::string path =
      folder_.WriteFile("out.txt", "old content that is longer than the new\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  LineWriter writer(path);
  writer.WriteLine("new");
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), "new\r\n");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(folder_.FileCount(), 1u);
}

TEST_F(LineWriterTest, ManyLinesArriveWhole) {
  const std::string path = folder_.PathOf("big.txt");
  std::string expected;
  LineWriter writer(path);
  for (int i = 0; i < 100000; ++i) {
    const std::string line =
        "row " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 17), '.');
    writer.WriteLine(line);
    expected += line + "\r\n";
  }
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(LineWriterTest, SecondCloseRepeatsFirstResult) {
  LineWriter good(folder_.PathOf("out.txt"));
  EXPECT_TRUE(good.Close());
  EXPECT_TRUE(good.Close());
  EXPECT_EQ(folder_.ReadFile("out.txt"), "");

  LineWriter bad(folder_.PathOf("missing/out.txt"));
  EXPECT_FALSE(bad.Close());
  EXPECT_FALSE(bad.Close());
}

// Given up after lines of more than one block, with and without an earlier file: nothing new
// stands in the folder, the earlier file is as it was, and a later Close reports the failure.
TEST_F(LineWriterTest, AbandonLeavesNothingAndTheEarlierFileAsItWas) {
  const std::string old = "the earlier file\r\n";
  for (const bool earlierFile : {false, true}) {
    SCOPED_TRACE(earlierFile);
    const std::string path = folder_.PathOf("out.txt");
    std::filesystem::remove(path);
    if (earlierFile) folder_.WriteFile("out.txt", old);
    {
      LineWriter writer(path);
      for (int i = 0; i < 50000; ++i) writer.WriteLine("a line that is given up");
      writer.Abandon();
      writer.WriteLine("after the end");
      EXPECT_FALSE(writer.Close());
    }
    EXPECT_EQ(folder_.FileCount(), earlierFile ? 1u : 0u);
    if (earlierFile) {
      EXPECT_EQ(ReadFileBytes(path), old);
    }
  }
}

TEST_F(LineWriterTest, AbandonAfterCloseKeepsTheWrittenFile) {
  const std::string path = folder_.PathOf("out.txt");
  LineWriter writer(path);
  writer.WriteLine("kept");
  ASSERT_TRUE(writer.Close());
  writer.Abandon();
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), "kept\r\n");
}

// Each failure keeps the system's reason: on POSIX in the C library's words, on Windows in the
// system's own, of the error that the system reports there.
TEST_F(LineWriterTest, UncreatableTargetFailsWithItsReasonWithoutLeavingAnything) {
  struct Case {
    std::string path;
    const char* posixReason;
    int windowsError;  // 0: whatever the system says
  };
  folder_.WriteFile("plain", "a regular file, not a folder\r\n");
  std::filesystem::create_directories(folder_.PathOf("folder/inner"));
  const Case cases[] = {
      {folder_.PathOf("missing/out.txt"), "No such file or directory", kPathNotFound},
      {folder_.PathOf("plain/out.txt"), "Not a directory", 0},
      {folder_.PathOf("folder"), "Is a directory", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LineWriter writer(c.path);
    writer.WriteLine("lost");
    EXPECT_FALSE(writer.Close());
#ifdef _WIN32
    EXPECT_FALSE(writer.FailureReason().empty());
    if (c.windowsError != 0) EXPECT_EQ(writer.FailureReason(), SystemErrorText(c.windowsError));
#else
    EXPECT_EQ(writer.FailureReason(), c.posixReason);
#endif
  }
  EXPECT_EQ(folder_.ReadFile("plain"), "a regular file, not a folder\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder_.PathOf("folder/inner")));
  EXPECT_EQ(folder_.FileCount(), 2u);
}

// The temporary name takes a suffix; a name that the file system takes must not fail for it.
TEST_F(LineWriterTest, LongestLegalNameIsWritten) {
  for (std::size_t length : {200u, 240u, 255u}) {
    const std::string path = folder_.PathOf(std::string(length, 'n'));
    LineWriter writer(path);
    writer.WriteLine("kept");
    EXPECT_TRUE(writer.Close()) << length;
    EXPECT_EQ(ReadFileBytes(path), "kept\r\n") << length;
    std::filesystem::remove(path);
  }
  EXPECT_EQ(folder_.FileCount(), 0u);
}

TEST_F(LineWriterTest, FailedWriteLeavesOldFileUntouched) {
  SKIP_ON_WINDOWS("no file size limit of a process makes the write fail halfway on Windows");
  const std::string old = "the earlier file\r\n";
  const std::string path = folder_.WriteFile("out.txt", old);
  {
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Active());
    LineWriter writer(path);
    for (int i = 0; i < 50000; ++i) {
      writer.WriteLine("a line that will not fit");
    }
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(writer.FailureReason(), "File too large");
  }
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(folder_.FileCount(), 1u);
}

// A write that fails on the writer's thread shows in Failed() within a few blocks, so that a
// build stops making lines that cannot arrive; Close then names the reason.
TEST_F(LineWriterTest, FailureOnTheWritersThreadShowsWithinAFewBlocks) {
  SKIP_ON_WINDOWS("no file size limit of a process makes the write fail halfway on Windows");
  const std::string path = folder_.PathOf("out.txt");
  FileSizeLimit limit(4096);
  ASSERT_TRUE(limit.Active());
  LineWriter writer(path);
  const std::string line(100, 'x');
  std::size_t bytes = 0;
  while (!writer.Failed() && bytes < (std::size_t{64} << 20)) {
    writer.WriteLine(line);
    bytes += line.size() + 2;
  }
  EXPECT_TRUE(writer.Failed());
  // The block that failed, two waiting and the one being filled: about 1 MB.
  EXPECT_LT(bytes, std::size_t{2} << 20);
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(writer.FailureReason(), "File too large");
  EXPECT_EQ(folder_.FileCount(), 0u);
}

}  // namespace

namespace {

// Where unnamed files exist nothing has a name until Close, which leaves only the target, an
// earlier one replaced. The pending file's own tests cover file systems without them.
TEST_F(LineWriterTest, FileHasNoNameUntilClose) {
  if (!FileSystemHasUnnamedFiles(folder_.Path())) GTEST_SKIP() << "no unnamed files here";
  const std::string path = folder_.WriteFile("out.txt", "earlier\r\n");
  {
    LineWriter writer(path);
    writer.WriteLine("whole");
    writer.WriteBytes(std::string(300 * 1024, 'b'));  // beyond one block: on the disk already
    EXPECT_EQ(folder_.FileCount(), 1u);
    EXPECT_EQ(ReadFileBytes(path), "earlier\r\n");
    ASSERT_TRUE(writer.Close());
  }
  EXPECT_EQ(ReadFileBytes(path), "whole\r\n" + std::string(300 * 1024, 'b'));
  EXPECT_EQ(folder_.FileCount(), 1u);
}

// A scratch file is read back whole and leaves nothing behind.
TEST_F(LineWriterTest, ScratchFileIsCopiedOutAndLeavesNothing) {
  std::ostringstream copy;
  {
    LineWriter writer = LineWriter::Scratch(folder_.Path());
    ASSERT_FALSE(writer.Failed());
    EXPECT_FALSE(writer.CopyTo(copy));  // not finished yet
    for (int i = 0; i < 40000; ++i) writer.WriteLine("row " + std::to_string(i));
    EXPECT_EQ(folder_.FileCount(), kScratchNamesWhileWriting);
    ASSERT_TRUE(writer.Finish());
    ASSERT_TRUE(writer.CopyTo(copy));
  }
  std::string expected;
  for (int i = 0; i < 40000; ++i) expected += "row " + std::to_string(i) + "\r\n";
  EXPECT_EQ(copy.str(), expected);
  EXPECT_EQ(folder_.FileCount(), 0u);
}

// Finished but given up before it was put in place: the earlier file stands.
TEST_F(LineWriterTest, AbandonAfterFinishLeavesTheEarlierFile) {
  const std::string path = folder_.WriteFile("out.txt", "earlier\r\n");
  LineWriter writer(path);
  writer.WriteLine("complete");
  ASSERT_TRUE(writer.Finish());
  writer.Abandon();
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(ReadFileBytes(path), "earlier\r\n");
  EXPECT_EQ(folder_.FileCount(), 1u);
}

}  // namespace

}  // namespace tavrine
