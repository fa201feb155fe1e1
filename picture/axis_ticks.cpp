#include "picture/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace tavrine {

namespace {

double NiceStep(double span, int maxTicks) {
  const double rough = span / std::max(maxTicks, 1);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double multiple : {1.0, 2.0, 5.0}) {
    if (multiple * power >= rough) return multiple * power;
  }
  return 10.0 * power;
}

std::string Label(double value, int decimals) {
  char text[64];
  // Adding 0.0 turns a negative zero into zero, so that no label reads "-0".
  std::snprintf(text, sizeof text, "%.*f", decimals, value + 0.0);
  return text;
}

}  // namespace

std::vector<AxisTick> AxisTicks(double from, double to, int maxTicks) {
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) return {};
  const double step = NiceStep(high - low, maxTicks);
  if (!(step > 0.0) || !std::isfinite(step)) return {};
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step))));
  const std::size_t tickLimit = 4 * static_cast<std::size_t>(std::max(maxTicks, 1));
  std::vector<AxisTick> ticks;
  // A hair of slack keeps the ends: -0.3 / 0.1 comes out as -2.9999999999999996. The bound on
  // the count guards against steps too small to tell apart at this magnitude.
  const double slack = 1e-9;
  for (double n = std::ceil(low / step - slack);
       n * step <= high + step * slack && ticks.size() < tickLimit; ++n) {
    const double value = n * step;
    ticks.push_back({value, Label(value, decimals)});
  }
  return ticks;
}

}  // namespace tavrine
