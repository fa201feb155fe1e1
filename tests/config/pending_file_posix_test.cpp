// The pending file on file systems with and without files that have no name: the second handed
// in as a call that fails the way such a file system makes open(O_TMPFILE) fail.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "config/pending_file_posix.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

int NoUnnamedFiles(const std::string&) {
  errno = EOPNOTSUPP;
  return -1;
}

bool SystemHasUnnamedFiles(const std::string& folder) {
  const int probe = CreateUnnamedFile(folder);
  if (probe < 0) return false;
  close(probe);
  return true;
}

struct FileSystemCase {
  const char* name;
  UnnamedFileCreator createUnnamed;
  std::size_t namesWhileWriting;  // in the target's folder beside the target, before it is put
};

// Beyond one block of the copy, so that reading back goes round more than once.
const std::string kContent = "first line\r\n" + std::string(300 * 1024, 'b');

class PendingFileTest : public testing::Test {
 protected:
  // The system's file system here (tmpfs, ext4, XFS and btrfs have unnamed files), and one
  // without them.
  std::vector<FileSystemCase> FileSystems() const {
    return {{"the system's", CreateUnnamedFile, SystemHasUnnamedFiles(folder_.Path()) ? 0u : 1u},
            {"without unnamed files", NoUnnamedFiles, 1}};
  }

  TempFolder folder_;
};

// Until it is put in place the target stays as it was, beside at most the temporary name. Put
// in place, the target holds the new bytes; discarded, it stays as it was. Either way nothing
// else is left.
TEST_F(PendingFileTest, PutInPlaceReplacesTheTargetDiscardLeavesItNoOtherNameStays) {
  for (const FileSystemCase& c : FileSystems()) {
    for (const bool putInPlace : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.name << (putInPlace ? ", put in place" : ", discarded"));
      const std::string target = folder_.WriteFile("out.sql", "earlier\r\n");
      PendingFile file;
      ASSERT_TRUE(CreatePendingFile(target, file, c.createUnnamed));
      ASSERT_TRUE(WritePendingBytes(file, kContent.data(), kContent.size()));
      EXPECT_EQ(folder_.FileCount(), 1 + c.namesWhileWriting);
      EXPECT_EQ(ReadFileBytes(target), "earlier\r\n");
      if (putInPlace) {
        ASSERT_TRUE(SyncPendingFile(file));
        ASSERT_TRUE(PutPendingFileInPlace(file, target));
      } else {
        DiscardPendingFile(file);
      }
      EXPECT_EQ(ReadFileBytes(target), putInPlace ? kContent : "earlier\r\n");
      EXPECT_EQ(folder_.FileCount(), 1u);
    }
  }
}

// A scratch file never has a name that another process could see; it is read back whole.
TEST_F(PendingFileTest, ScratchFileHasNoNameAndIsCopiedOutWhole) {
  for (const FileSystemCase& c : FileSystems()) {
    SCOPED_TRACE(c.name);
    PendingFile file;
    ASSERT_TRUE(CreateScratchFile(folder_.Path(), file, c.createUnnamed));
    ASSERT_TRUE(WritePendingBytes(file, kContent.data(), kContent.size()));
    EXPECT_EQ(folder_.FileCount(), 0u);
    std::ostringstream copy;
    ASSERT_TRUE(CopyPendingFile(file, copy));
    EXPECT_EQ(copy.str(), kContent);
    DiscardPendingFile(file);
    EXPECT_EQ(folder_.FileCount(), 0u);
  }
}

}  // namespace

}  // namespace tavrine
