#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include "config/path_text.h"
#include "config/pending_file_name.h"
#include "config/pending_file_posix.h"
#include "config/system_error.h"

namespace tavrine {

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kCopyBlock = 256 * 1024;

// Errors that say the file system (or the kernel) has no files without a name; anything else,
// such as a folder that does not exist, fails the named temporary as well.
bool NoUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Creates a new file under a free temporary name for `target`; -1 when none could be made.
int CreateNamedTemporary(const std::string& target, std::string& temporaryPath) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryPath = PendingFileName(target, static_cast<unsigned long>(getpid()));
    const int fd = open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  temporaryPath.clear();
  return -1;
}

// Links the unnamed file under a fresh temporary name. Linking by the descriptor itself needs a
// privilege that ordinary users lack; the descriptor's entry in /proc does not.
bool LinkUnnamed(int descriptor, const std::string& target, std::string& temporaryPath) {
  const std::string byDescriptor = "/proc/self/fd/" + std::to_string(descriptor);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryPath = PendingFileName(target, static_cast<unsigned long>(getpid()));
    if (linkat(descriptor, "", AT_FDCWD, temporaryPath.c_str(), AT_EMPTY_PATH) == 0 ||
        linkat(AT_FDCWD, byDescriptor.c_str(), AT_FDCWD, temporaryPath.c_str(),
               AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno != EEXIST) break;
  }
  temporaryPath.clear();
  return false;
}

// Keeps the reason of the call that just failed on the file; always false.
bool FailedWithReason(PendingFile& file) {
  file.failure = SystemErrorText(errno);
  return false;
}

}  // namespace

int CreateUnnamedFile(const std::string& folder) {
  return open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
}

bool CreatePendingFile(const std::string& target, PendingFile& file) {
  return CreatePendingFile(target, file, CreateUnnamedFile);
}

bool CreatePendingFile(const std::string& target, PendingFile& file,
                       UnnamedFileCreator createUnnamed) {
  file.temporaryPath.clear();
  const std::string folder = FolderOfPath(target);
  file.descriptor = createUnnamed(folder.empty() ? "." : folder);
  if (file.descriptor < 0) {
    if (!NoUnnamedFiles(errno)) return FailedWithReason(file);
    file.descriptor = CreateNamedTemporary(target, file.temporaryPath);
    if (file.descriptor < 0) return FailedWithReason(file);
  }
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    fchmod(file.descriptor, existing.st_mode & 07777);
  }
  return true;
}

bool CreateScratchFile(const std::string& folder, PendingFile& file) {
  return CreateScratchFile(folder, file, CreateUnnamedFile);
}

bool CreateScratchFile(const std::string& folder, PendingFile& file,
                       UnnamedFileCreator createUnnamed) {
  file.temporaryPath.clear();
  file.descriptor = createUnnamed(folder);
  if (file.descriptor >= 0) return true;
  if (!NoUnnamedFiles(errno)) return FailedWithReason(file);
  // Without unnamed files: a named one whose name goes at once, so only its descriptor is left.
  std::string temporaryPath;
  file.descriptor = CreateNamedTemporary(folder + "/tavrine-scratch", temporaryPath);
  if (file.descriptor < 0) return FailedWithReason(file);
  unlink(temporaryPath.c_str());
  return true;
}

bool WritePendingBytes(PendingFile& file, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(file.descriptor, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return FailedWithReason(file);
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool SyncPendingFile(PendingFile& file) {
  return fsync(file.descriptor) == 0 || FailedWithReason(file);
}

bool PutPendingFileInPlace(PendingFile& file, const std::string& target) {
  if (file.temporaryPath.empty() && !LinkUnnamed(file.descriptor, target, file.temporaryPath)) {
    return FailedWithReason(file);
  }
  const bool closed = close(file.descriptor) == 0;
  file.descriptor = -1;
  if (!closed || std::rename(file.temporaryPath.c_str(), target.c_str()) != 0) {
    return FailedWithReason(file);
  }
  file.temporaryPath.clear();
  return true;
}

bool CopyPendingFile(const PendingFile& file, std::ostream& out) {
  std::vector<char> block(kCopyBlock);
  for (off_t offset = 0;;) {
    const ssize_t got = pread(file.descriptor, block.data(), block.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    out.write(block.data(), got);
    offset += got;
  }
  out.flush();
  return static_cast<bool>(out);
}

void DiscardPendingFile(PendingFile& file) {
  if (file.descriptor >= 0) close(file.descriptor);
  file.descriptor = -1;
  if (!file.temporaryPath.empty()) unlink(file.temporaryPath.c_str());
  file.temporaryPath.clear();
}

}  // namespace tavrine
