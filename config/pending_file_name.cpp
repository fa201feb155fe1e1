#include "config/pending_file_name.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "config/path_text.h"

namespace tavrine {

namespace {

// The longest name of one folder entry (NAME_MAX on Linux file systems, MAX_PATH's component
// limit on Windows).
constexpr std::size_t kMaxNameLength = 255;

}  // namespace

std::string PendingFileName(const std::string& target, unsigned long processId) {
  static std::atomic<unsigned> counter{0};
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string suffix = ".tmp" + std::to_string(processId) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(ticks % 1000000);
  const std::size_t nameStart = FolderOfPath(target).size();
  const std::size_t nameKept = std::min(target.size() - nameStart, kMaxNameLength - suffix.size());
  return target.substr(0, nameStart + nameKept) + suffix;
}

}  // namespace tavrine
