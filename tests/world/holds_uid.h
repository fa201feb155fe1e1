#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "world/world.h"

namespace tavrine {

// Whether the world holds `uid` in `instance`: its UIDs of the instance come ascending.
inline bool HoldsUid(const World& world, int64_t instance, uint64_t uid) {
  const std::span<const uint64_t> uids = world.UidsOf(instance);
  return std::binary_search(uids.begin(), uids.end(), uid);
}

}  // namespace tavrine
