#include <sys/stat.h>

#include "config/file_access.h"

namespace tavrine {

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

}  // namespace tavrine
