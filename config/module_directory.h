#pragma once

#include <optional>
#include <string>

namespace tavrine {

// The directory of the running executable, ending in its separator ("/", "\\" on Windows). The one
// place that asks where the executable lies.
std::string ModuleDirectory();

// Lets tests put the "executable's directory" anywhere; nullopt restores the real one.
void OverrideModuleDirectory(std::optional<std::string> directory);

}  // namespace tavrine
