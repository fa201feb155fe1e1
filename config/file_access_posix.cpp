/*
 * Paths pass through as plain bytes; type and size come from fstat, which leaves the reading
 * position alone.
 */
#include <sys/stat.h>

#include "config/file_access.h"

namespace tavrine {

std::FILE* OpenForReading(const std::string& path) {
  // The "e" sets close-on-exec: a program started by exec does not inherit the descriptor.
  return std::fopen(path.c_str(), "rbe");
}

bool IsRegularFile(std::FILE* stream) {
  struct stat status {};
  return fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

int64_t SizeOfFile(std::FILE* stream) {
  struct stat status {};
  if (fstat(fileno(stream), &status) != 0) return -1;
  return static_cast<int64_t>(status.st_size);
}

bool SeekTo(std::FILE* stream, int64_t offset) {
  return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
}

std::filesystem::path NativePath(const std::string& path) {
  return std::filesystem::path(path);
}

}  // namespace tavrine
