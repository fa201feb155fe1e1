#pragma once

#include <string>

namespace tavrine {

// The directory of the running executable, ending in its separator ("/", "\\" on Windows). The one
// place that asks where the executable lies; a run is handed it (RunEnvironment).
std::string ModuleDirectory();

}  // namespace tavrine
