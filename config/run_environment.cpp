/*
 * Looks the folder up at once but hands the clock over uncalled.
 */
#include "config/run_environment.h"

#include "config/module_directory.h"

namespace tavrine {

RunEnvironment SystemEnvironment() {
  return {ModuleDirectory(), CurrentLocalTime};
}

}  // namespace tavrine
