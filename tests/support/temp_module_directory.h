#pragma once

#include <utility>

#include "config/run_environment.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

// A temporary folder that a run is handed as the executable's directory; it and everything in it
// go away with it.
class TempModuleDirectory : public TempFolder {
 public:
  // This folder as the module directory, with `clock` as the local clock.
  RunEnvironment Environment(LocalTimeSource clock) const { return {Path(), std::move(clock)}; }
};

}  // namespace tavrine
