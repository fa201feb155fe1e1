#include <sys/stat.h>

#include "config/file_access.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

// Binary: newer C runtimes refuse the "e" of POSIX's "rbe", and text mode would drop the CRs.
std::FILE* OpenForReading(const std::string& path) {
  return _wfopen(WideFromUtf8(path).c_str(), L"rb");
}

bool IsRegularFile(std::FILE* stream) {
  struct _stat64 status {};
  return _fstat64(_fileno(stream), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

int64_t SizeOfFile(std::FILE* stream) {
  struct _stat64 status {};
  if (_fstat64(_fileno(stream), &status) != 0) return -1;
  return static_cast<int64_t>(status.st_size);
}

bool SeekTo(std::FILE* stream, int64_t offset) {
  return _fseeki64(stream, offset, SEEK_SET) == 0;
}

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(WideFromUtf8(path));
}

}  // namespace tavrine
