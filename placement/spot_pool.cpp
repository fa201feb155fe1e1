/*
 * Tracks free spots so that taking one costs no search through the lists. free_ lists the open
 * spots of each TYPE, and at_ remembers where each spot stands in those lists; every change to one
 * must be matched in the other. Take picks a spot from a TYPE's list and leaves the bookkeeping to
 * TakeSpot, which callers may also use directly.
 */
#include "placement/spot_pool.h"

#include <algorithm>
#include <utility>

#include "placement/as_index.h"

namespace tavrine {

SpotPool::SpotPool(std::vector<SpawnSpot> spotsOfFile, const MapRange& range, std::size_t typeCount)
    : inFile_(static_cast<int64_t>(spotsOfFile.size())),
      onSpots_(typeCount, false),
      free_(typeCount) {
  for (SpawnSpot& spot : spotsOfFile) {
    // Comes before the range test, so a TYPE whose spots all lie outside the range still counts as
    // standing on spots, with none free.
    for (const int32_t type : spot.types) onSpots_[AsIndex(type)] = true;
    if (spot.x < range.xMin || spot.x > range.xMax || spot.y < range.yMin || spot.y > range.yMax) {
      continue;
    }
    std::vector<int32_t>& at = at_.emplace_back();
    for (const int32_t type : spot.types) {
      // Both sizes are read before the push that makes them valid indices: the place in the TYPE's
      // list, and the spot's own index once it joins spots_ below.
      at.push_back(static_cast<int32_t>(free_[AsIndex(type)].size()));
      free_[AsIndex(type)].push_back(static_cast<int32_t>(spots_.size()));
    }
    spots_.push_back(std::move(spot));
  }
  taken_.assign(spots_.size(), false);
  freeInAll_ = static_cast<int64_t>(spots_.size());
}

int32_t SpotPool::FreeFor(int32_t typeIndex) const {
  if (!OnSpots(typeIndex)) return -1;
  return static_cast<int32_t>(free_[AsIndex(typeIndex)].size());
}

const SpawnSpot& SpotPool::Take(int32_t typeIndex, float draw) {
  const std::vector<int32_t>& free = free_[AsIndex(typeIndex)];
  // With 4 free spots a draw of 0.5 picks index 2, and a draw of 1 gives 4, capped to 3. On an
  // empty list size() - 1 would wrap round, hence the need for a free spot.
  const auto pick = std::min(
      static_cast<std::size_t>(static_cast<double>(draw) * static_cast<double>(free.size())),
      free.size() - 1);
  // Copied out first, since TakeSpot changes the list that `free` refers to.
  const auto taken = AsIndex(free[pick]);
  TakeSpot(taken);
  return spots_[taken];
}

void SpotPool::TakeSpot(std::size_t taken) {
  if (taken_[taken]) return;
  const SpawnSpot& spot = spots_[taken];
  taken_[taken] = true;
  --freeInAll_;
  // Out of the free spots of every TYPE it names: the last free one takes its place there.
  for (std::size_t i = 0; i < spot.types.size(); ++i) {
    std::vector<int32_t>& list = free_[AsIndex(spot.types[i])];
    const auto at = AsIndex(at_[taken][i]);
    // Taking spot 0 from {0, 1, 2} moves 2 to the front and leaves {2, 1}; at_ of spot 2 must then
    // say 0 for this TYPE. If the taken spot was itself the last, nothing moved.
    const int32_t moved = list.back();
    list[at] = moved;
    list.pop_back();
    if (AsIndex(moved) == taken) continue;
    const SpawnSpot& other = spots_[AsIndex(moved)];
    for (std::size_t j = 0; j < other.types.size(); ++j) {
      if (other.types[j] == spot.types[i]) at_[AsIndex(moved)][j] = static_cast<int32_t>(at);
    }
  }
}

}  // namespace tavrine
