#pragma once

#include <cstddef>
#include <cstdint>

namespace tavrine {

// A TYPE's index, which is never negative where it picks an element, as a vector's index.
inline std::size_t AsIndex(int32_t index) {
  return static_cast<std::size_t>(index);
}

}  // namespace tavrine
