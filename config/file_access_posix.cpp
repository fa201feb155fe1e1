#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config/file_access.h"
#include "config/pending_file_name.h"

namespace {

constexpr int kNameAttempts = 100;

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
  return std::fopen(path.c_str(), "rbe");
}

bool IsRegularFile(std::FILE* stream) {
  struct stat status {};
  return fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(path);
}

bool RemoveFile(const std::string& path) {
  return unlink(path.c_str()) == 0;
}

PendingFile CreatePendingFile(const std::string& target) {
  PendingFile file;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    file.temporaryPath = PendingFileName(target, static_cast<unsigned long>(getpid()));
    const int fd = open(file.temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) {
        continue;
      }
      break;
    }
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
      fchmod(fd, existing.st_mode & 07777);
    }
    file.stream = fdopen(fd, "wb");
    if (file.stream == nullptr) {
      close(fd);
      unlink(file.temporaryPath.c_str());
      break;
    }
    return file;
  }
  file.temporaryPath.clear();
  return file;
}

bool CommitPendingFile(PendingFile& file, const std::string& target) {
  // The data must be on the disk before the rename makes it the target, or a crash could
  // still leave an empty file behind.
  if (std::fflush(file.stream) != 0 || fsync(fileno(file.stream)) != 0) {
    DiscardPendingFile(file);
    return false;
  }
  const int closeResult = std::fclose(file.stream);
  file.stream = nullptr;
  if (closeResult != 0 || std::rename(file.temporaryPath.c_str(), target.c_str()) != 0) {
    DiscardPendingFile(file);
    return false;
  }
  file.temporaryPath.clear();
  return true;
}

void DiscardPendingFile(PendingFile& file) {
  if (file.stream != nullptr) {
    std::fclose(file.stream);
    file.stream = nullptr;
  }
  if (!file.temporaryPath.empty()) {
    RemoveFile(file.temporaryPath);
    file.temporaryPath.clear();
  }
}
