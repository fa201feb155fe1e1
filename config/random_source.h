#pragma once

#include <array>
#include <cstdint>

namespace tavrine {

// Park-Miller minimal standard generator (Schrage's method) behind a 32-entry Bays-Durham
// shuffle. The table is shared by every state word that draws from the same object.
class RandomSource {
 public:
  // One draw strictly between 0 and 1 from the caller's state word, which is read and replaced.
  // A state word of 0 or below (or the very first draw) rebuilds the shuffle table.
  float Next(int32_t& state);

 private:
  std::array<int32_t, 32> table_{};
  int32_t lastOutput_ = 0;
};

}  // namespace tavrine
