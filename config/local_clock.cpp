#include "config/local_clock.h"

#include <utility>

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
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    return std::nullopt;
  }
  return local;
}

void OverrideLocalTimeSource(LocalTimeSource source) {
  TimeSourceOverride() = std::move(source);
}
