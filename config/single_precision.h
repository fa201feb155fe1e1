#pragma once

#include <cmath>
#include <limits>

namespace tavrine {

// Rounds a double to the nearest float, ties to even, the way the hardware does, but without
// leaving the range question to the cast: beyond the largest float (and its half unit) lies
// infinity.
inline float ToSingle(double value) {
  // The midpoint between the largest float and 2^128; it and everything above round to infinity.
  constexpr double kOverflowThreshold = 0x1.ffffffp127;
  if (std::isnan(value)) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  if (std::fabs(value) >= kOverflowThreshold) {
    return value > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

// low + u × (high − low), worked in double precision and rounded once to single precision: a
// point between two single-precision ends, as placements, fuel and damage values are drawn.
inline float ValueBetween(float low, float high, float u) {
  const double low64 = low;
  return ToSingle(low64 + static_cast<double>(u) * (static_cast<double>(high) - low64));
}

}  // namespace tavrine
