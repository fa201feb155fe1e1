#pragma once

#include <string>

#include "config/local_clock.h"

namespace tavrine {

// What a run takes from the machine it runs on, handed to it as values: the executable's folder
// (where the window finds its settings and writes its files) and the local clock (the random
// seed and the rows' time stamp).
struct RunEnvironment {
  std::string moduleDirectory;
  LocalTimeSource clock;
};

// The executable's folder and the system clock.
RunEnvironment SystemEnvironment();

}  // namespace tavrine
