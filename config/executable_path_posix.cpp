#include <unistd.h>

#include <array>

#include "config/executable_path.h"

namespace tavrine {

std::optional<std::string> ExecutablePath() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // A failed or cut-off answer names no usable file.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    return std::nullopt;
  }
  return std::string(path.data(), static_cast<std::size_t>(length));
}

}  // namespace tavrine
