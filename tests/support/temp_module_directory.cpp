/*
 * Sets the module directory override to the new folder and clears it before the folder is removed.
 */
#include "tests/support/temp_module_directory.h"

#include <optional>

#include "config/module_directory.h"

namespace tavrine {

TempModuleDirectory::TempModuleDirectory() {
  OverrideModuleDirectory(Path());
}

TempModuleDirectory::~TempModuleDirectory() {
  OverrideModuleDirectory(std::nullopt);
}

}  // namespace tavrine
