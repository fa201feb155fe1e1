#pragma once

#include <cstdint>

namespace tavrine {

// A colour part mixed three fifths of the way towards white: how the map picture paints a zone
// beneath the marks, pale enough that every mark stays legible over it.
constexpr uint8_t PaleShade(uint8_t part) {
  return static_cast<uint8_t>(255 - (255 - part) * 2 / 5);
}

}  // namespace tavrine
