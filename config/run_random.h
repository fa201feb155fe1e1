#pragma once

#include <cstdint>

#include "config/random_source.h"

namespace tavrine {

// The random state of one run: one shuffle table and the two state words that draw through it,
// the seed that the damage lists draw with and the command state that every other draw of a
// build uses. Because both words pass through the one table, the order of all draws fixes the
// output; a run owns its own and hands it to whatever draws.
class RunRandom {
 public:
  // Takes `seed` as the damage lists' state word and rebuilds the table from it: every later
  // draw depends only on the seed and the draws made since.
  void Reseed(int32_t seed);
  // The command state starts where the seed stands, as a completed SELECT hands it on.
  void StartCommandsFromSeed() { commandState_ = seed_; }

  // One draw with the command state: object UID digits, class, placement, spot, fuel.
  float DrawForCommand() { return source_.Next(commandState_); }
  // One draw with the seed: a damage list's features.
  float DrawForDamage() { return source_.Next(seed_); }

  int32_t Seed() const { return seed_; }
  int32_t CommandState() const { return commandState_; }

 private:
  RandomSource source_;
  int32_t seed_ = 0;
  int32_t commandState_ = 0;
};

}  // namespace tavrine
