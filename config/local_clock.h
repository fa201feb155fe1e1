#pragma once

#include <ctime>
#include <functional>
#include <optional>

namespace tavrine {

// The current local time, or nullopt when the conversion to local time fails. The one place
// that reads the clock: the random seed and the SQL time stamp both come from here.
std::optional<std::tm> CurrentLocalTime();

using LocalTimeSource = std::function<std::optional<std::tm>()>;
// Pins the local time: for tests, and for a headless run whose rows carry a time stamp chosen
// beforehand. An empty source restores the system clock.
void OverrideLocalTimeSource(LocalTimeSource source);

}  // namespace tavrine
