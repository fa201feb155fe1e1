#pragma once

#include <string>
#include <vector>

namespace tavrine {

struct AxisTick {
  double value = 0.0;
  std::string label;
};

// Round values between `from` and `to` (either way round), a step of 1, 2 or 5 times a power of
// ten apart, at most about `maxTicks` of them, each with its label in as many decimals as the
// step needs.
std::vector<AxisTick> AxisTicks(double from, double to, int maxTicks);

}  // namespace tavrine
