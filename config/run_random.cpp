#include "config/run_random.h"

namespace tavrine {

void RunRandom::Reseed(int32_t seed) {
  seed_ = seed;
  // A state word that is not positive rebuilds the shuffle table; the number drawn with it is of
  // no use.
  int32_t initialState = static_cast<int32_t>(-static_cast<int64_t>(seed));
  source_.Next(initialState);
}

}  // namespace tavrine
