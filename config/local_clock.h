#pragma once

#include <ctime>
#include <functional>
#include <optional>

namespace tavrine {

// The current local time of the system clock, or nullopt when the conversion to local time
// fails. A run reads it through the LocalTimeSource it is given, for the random seed and the SQL
// time stamp alike; a test or a run with a time chosen beforehand gives another source.
std::optional<std::tm> CurrentLocalTime();

using LocalTimeSource = std::function<std::optional<std::tm>()>;

}  // namespace tavrine
