/*
 * Cuts the executable's path down to its folder.
 */
#include "config/module_directory.h"

#include <optional>

#include "config/executable_path.h"
#include "config/path_text.h"

namespace tavrine {

std::string ModuleDirectory() {
  const std::optional<std::string> executable = ExecutablePath();
  // Without an executable path the result is empty, with no separator to rely on.
  return executable ? FolderOfPath(*executable) : std::string();
}

}  // namespace tavrine
