#include "config/module_directory.h"

#include <utility>

#include "config/executable_path.h"
#include "config/path_text.h"

namespace tavrine {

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
  const std::optional<std::string> executable = ExecutablePath();
  return executable ? FolderOfPath(*executable) : std::string();
}

void OverrideModuleDirectory(std::optional<std::string> directory) {
  DirectoryOverride() = std::move(directory);
}

}  // namespace tavrine
