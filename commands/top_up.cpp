/*
 * Takes what a world already holds off a copy of the distribution, entry by entry, and adds up
 * counts with negative ones taken as 0.
 */
#include "commands/top_up.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "world/world.h"

namespace tavrine {

TypeDistribution TopUpDistribution(const TypeDistribution& distribution, const World& world) {
  TypeDistribution toppedUp = distribution;
  // What the world still holds of each class after the entries before.
  std::map<std::string_view, int64_t> standing;
  for (DistributionEntry& entry : toppedUp.entries) {
    // An entry that repeats a class finds the remainder, not a fresh count: with 5 in the world,
    // counts of 3 and 4 become 0 and 2.
    const auto found = standing.try_emplace(entry.className, world.CountOfClass(entry.className));
    int64_t& left = found.first->second;
    const int64_t taken = std::min<int64_t>(left, std::max(entry.count, 0));
    left -= taken;
    entry.count = static_cast<int32_t>(std::max<int64_t>(entry.count - taken, 0));
  }
  return toppedUp;
}

int64_t CountsInAll(const TypeDistribution& distribution) {
  int64_t sum = 0;
  for (const DistributionEntry& entry : distribution.entries) sum += std::max(entry.count, 0);
  return sum;
}

}  // namespace tavrine
