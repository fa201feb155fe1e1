#include "config/local_clock.h"

#include <utility>

#include "config/local_time.h"

namespace tavrine {

namespace {

LocalTimeSource& TimeSourceOverride() {
  static LocalTimeSource source;
  return source;
}

}  // namespace

std::optional<std::tm> CurrentLocalTime() {
  if (TimeSourceOverride()) {
    return TimeSourceOverride()();
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || !ToLocalTime(now, local)) {
    return std::nullopt;
  }
  return local;
}

void OverrideLocalTimeSource(LocalTimeSource source) {
  TimeSourceOverride() = std::move(source);
}

}  // namespace tavrine
