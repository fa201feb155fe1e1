#include "config/module_directory.h"

#include <unistd.h>

#include <array>
#include <utility>

namespace {

std::optional<std::string>& DirectoryOverride() {
  static std::optional<std::string> directory;
  return directory;
}

}  // namespace

std::string ModuleDirectory() {
  if (DirectoryOverride()) {
    return *DirectoryOverride();
  }
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // A failed or cut-off answer names no usable directory.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    return {};
  }
  const std::string executable(path.data(), static_cast<std::size_t>(length));
  const std::size_t separator = executable.rfind('/');
  if (separator == std::string::npos) {
    return {};
  }
  return executable.substr(0, separator + 1);
}

void OverrideModuleDirectory(std::optional<std::string> directory) {
  DirectoryOverride() = std::move(directory);
}
