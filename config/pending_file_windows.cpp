#include <windows.h>
// The C runtime's descriptors wrap the handles, so that PendingFile is the same on every system.
#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "config/path_text.h"
#include "config/pending_file.h"
#include "config/pending_file_name.h"
#include "config/system_error.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

constexpr int kNameAttempts = 100;
constexpr unsigned kCopyBlock = 256 * 1024;

// Keeps the reason of a call that failed on the file; always false.
bool FailedWithReason(PendingFile& file, DWORD error) {
  file.failure = SystemErrorText(static_cast<int>(error));
  return false;
}

// The system's error of a failed _write, which the C runtime keeps; a write of which the system
// took nothing without an error it reports as a full disk.
DWORD WriteError() {
  if (_doserrno != 0) return static_cast<DWORD>(_doserrno);
  return errno == ENOSPC ? ERROR_DISK_FULL : ERROR_INVALID_HANDLE;
}

// A new file at `path` (UTF-8) as a binary descriptor: the C runtime's text mode would write
// every line end as CR CR LF. -1 with the system's `error` when it cannot be made. The handle
// may delete the file (its own disposition) and lets others rename it.
int CreateNew(const std::string& path, DWORD attributes, DWORD& error) {
  const HANDLE handle =
      CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                  FILE_SHARE_DELETE, nullptr, CREATE_NEW, attributes, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    return -1;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (descriptor < 0) {
    error = ERROR_TOO_MANY_OPEN_FILES;
    CloseHandle(handle);
  }
  return descriptor;
}

HANDLE HandleOf(const PendingFile& file) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(file.descriptor));
}

// Marks the file to go when its last handle closes, or takes that mark back. The system closes
// the handles of a process however it ends, so a marked file never outlives its writer.
bool SetDeleteWhenClosed(PendingFile& file, bool deleteWhenClosed) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleteWhenClosed ? TRUE : FALSE;
  return SetFileInformationByHandle(HandleOf(file), FileDispositionInfo, &disposition,
                                    sizeof(disposition)) != 0 ||
         FailedWithReason(file, GetLastError());
}

// Creates a new file under a free temporary name for `target`; -1, with the reason kept in the
// file, when none could be made.
int CreateNamedTemporary(const std::string& target, DWORD attributes, PendingFile& file,
                         std::string& temporaryPath) {
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryPath = PendingFileName(target, GetCurrentProcessId());
    const int descriptor = CreateNew(temporaryPath, attributes, error);
    if (descriptor >= 0) return descriptor;
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  temporaryPath.clear();
  FailedWithReason(file, error);
  return -1;
}

}  // namespace

// Windows has no files without a name: the file is written under a temporary name beside the
// target, marked to go with its last handle, so that a build killed outright leaves nothing. It
// takes the folder's inherited permissions; there are no mode bits to copy.
bool CreatePendingFile(const std::string& target, PendingFile& file) {
  file.descriptor = CreateNamedTemporary(target, FILE_ATTRIBUTE_NORMAL, file, file.temporaryPath);
  if (file.descriptor < 0) return false;
  if (!SetDeleteWhenClosed(file, true)) {
    DiscardPendingFile(file);
    return false;
  }
  return true;
}

// The system removes the file when its last handle closes, also when the process is killed.
bool CreateScratchFile(const std::string& folder, PendingFile& file) {
  std::string temporaryPath;
  const std::string scratchName =
      FolderOfPath(folder) == folder ? folder + "tavrine-scratch" : folder + "\\tavrine-scratch";
  file.descriptor = CreateNamedTemporary(
      scratchName, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, file, temporaryPath);
  file.temporaryPath.clear();
  return file.descriptor >= 0;
}

bool WritePendingBytes(PendingFile& file, const char* bytes, std::size_t size) {
  while (size > 0) {
    const unsigned chunk = size > kCopyBlock ? kCopyBlock : static_cast<unsigned>(size);
    const int written = _write(file.descriptor, bytes, chunk);
    if (written <= 0) return FailedWithReason(file, WriteError());
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool SyncPendingFile(PendingFile& file) {
  return FlushFileBuffers(HandleOf(file)) != 0 || FailedWithReason(file, GetLastError());
}

// The mark is taken back only now, and the file renamed while it is still open: a kill leaves
// a temporary file only in the moment between the two calls. The C runtime's rename refuses an
// existing target; the second build to a name must replace the first.
bool PutPendingFileInPlace(PendingFile& file, const std::string& target) {
  const bool renamed =
      SetDeleteWhenClosed(file, false) &&
      (MoveFileExW(WideFromUtf8(file.temporaryPath).c_str(), WideFromUtf8(target).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
       FailedWithReason(file, GetLastError()));
  if (!renamed) return false;
  // The bytes went to the system with every write and to the disk with SyncPendingFile: closing
  // loses nothing.
  _close(file.descriptor);
  file.descriptor = -1;
  file.temporaryPath.clear();
  return true;
}

bool CopyPendingFile(const PendingFile& file, std::ostream& out) {
  if (_lseeki64(file.descriptor, 0, SEEK_SET) != 0) return false;
  std::vector<char> block(kCopyBlock);
  for (;;) {
    const int got = _read(file.descriptor, block.data(), kCopyBlock);
    if (got < 0) return false;
    if (got == 0) break;
    out.write(block.data(), got);
  }
  out.flush();
  return static_cast<bool>(out);
}

// Closing deletes the marked file; the name is removed too in case the mark was taken back.
void DiscardPendingFile(PendingFile& file) {
  if (file.descriptor >= 0) _close(file.descriptor);
  file.descriptor = -1;
  if (!file.temporaryPath.empty()) DeleteFileW(WideFromUtf8(file.temporaryPath).c_str());
  file.temporaryPath.clear();
}

}  // namespace tavrine
