#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "config/file_access.h"
#include "config/pending_file_name.h"
#include "config/utf8_wide_windows.h"

namespace {

constexpr int kNameAttempts = 100;

HANDLE HandleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace

std::FILE* OpenForReading(const std::string& path) {
  return _wfopen(WideFromUtf8(path).c_str(), L"rb");
}

bool IsRegularFile(std::FILE* stream) {
  struct _stat64 status {};
  return _fstat64(_fileno(stream), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(WideFromUtf8(path));
}

bool RemoveFile(const std::string& path) {
  return DeleteFileW(WideFromUtf8(path).c_str()) != 0;
}

// The new file takes the folder's inherited permissions; Windows keeps no mode bits to copy.
PendingFile CreatePendingFile(const std::string& target) {
  PendingFile file;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    file.temporaryPath = PendingFileName(target, GetCurrentProcessId());
    const HANDLE handle = CreateFileW(WideFromUtf8(file.temporaryPath).c_str(), GENERIC_WRITE, 0,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
        continue;
      }
      break;
    }
    // Binary: the C runtime's text mode would write every line end as CR CR LF.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
      CloseHandle(handle);
      DeleteFileW(WideFromUtf8(file.temporaryPath).c_str());
      break;
    }
    file.stream = _fdopen(fd, "wb");
    if (file.stream == nullptr) {
      _close(fd);
      DeleteFileW(WideFromUtf8(file.temporaryPath).c_str());
      break;
    }
    return file;
  }
  file.temporaryPath.clear();
  return file;
}

bool CommitPendingFile(PendingFile& file, const std::string& target) {
  // The data must be on the disk before the move makes it the target, or a crash could still
  // leave an empty file behind.
  if (std::fflush(file.stream) != 0 || FlushFileBuffers(HandleOf(file.stream)) == 0) {
    DiscardPendingFile(file);
    return false;
  }
  const int closeResult = std::fclose(file.stream);
  file.stream = nullptr;
  // The C runtime's rename refuses an existing target; the second build to a name must replace
  // the first.
  if (closeResult != 0 ||
      MoveFileExW(WideFromUtf8(file.temporaryPath).c_str(), WideFromUtf8(target).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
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
