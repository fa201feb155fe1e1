#include "config/random_source.h"

#include <cstdint>
#include <limits>

namespace tavrine {

namespace {

constexpr int32_t kModulus = 2147483647;  // 2^31 - 1
constexpr uint64_t kMultiplier = 16807;
constexpr int32_t kWarmUpSteps = 8;
constexpr int kTableShift = 26;  // outputs below 2^31 give table positions 0 to 31
constexpr double kScale = 1.0 / 2147483648.0;
// The largest result: the double nearest 1 - 1.2e-7, which as a float is 1 - 2^-23.
constexpr double kLargestResult = 0.99999988;

// state := (kMultiplier * state) mod kModulus, for states 1 to kModulus. The product fits in
// 64 bits, and 2^31 is 1 modulo 2^31 - 1: the product's bits above the 31st add to those below,
// leaving a sum below 2^32 that one subtraction brings into range. The same states as Schrage's
// method in 32 bits gives, for every state.
void Step(int32_t& state) {
  const uint64_t product = kMultiplier * static_cast<uint64_t>(state);
  uint64_t reduced = (product & uint64_t{kModulus}) + (product >> 31);
  if (reduced >= uint64_t{kModulus}) {
    reduced -= uint64_t{kModulus};
  }
  state = static_cast<int32_t>(reduced);
}

}  // namespace

float RandomSource::Next(int32_t& state) {
  if (state <= 0 || lastOutput_ == 0) {
    // Negating the smallest int would overflow; like every other non-negative negation it
    // starts the sequence from 1.
    state = (state < 0 && state != std::numeric_limits<int32_t>::min()) ? -state : 1;
    for (int32_t j = static_cast<int32_t>(table_.size()) + kWarmUpSteps - 1; j >= 0; --j) {
      Step(state);
      if (j < static_cast<int32_t>(table_.size())) {
        table_[static_cast<std::size_t>(j)] = state;
      }
    }
    lastOutput_ = table_[0];
  }
  Step(state);
  const auto j = static_cast<std::size_t>(lastOutput_ >> kTableShift);
  lastOutput_ = table_[j];
  table_[j] = state;
  const float t = static_cast<float>(lastOutput_ * kScale);
  if (t > kLargestResult) {
    return static_cast<float>(kLargestResult);
  }
  return t;
}

}  // namespace tavrine
