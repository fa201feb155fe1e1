/*
 * Takes the system clock's time and breaks it into local calendar fields.
 */
#include "config/local_clock.h"

#include "config/local_time.h"

namespace tavrine {

std::optional<std::tm> CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // std::time reports failure as -1, which would otherwise convert as a real time.
  if (now == static_cast<std::time_t>(-1) || !ToLocalTime(now, local)) {
    return std::nullopt;
  }
  return local;
}

}  // namespace tavrine
