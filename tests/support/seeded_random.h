#pragma once

#include <cstdint>

#include "config/run_random.h"

namespace tavrine {

// A run's random state as a completed SELECT leaves it for `seed`: the table built from the seed,
// the command state started from it.
inline RunRandom SeededRandom(int32_t seed) {
  RunRandom random;
  random.Reseed(seed);
  random.StartCommandsFromSeed();
  return random;
}

}  // namespace tavrine
