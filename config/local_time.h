#pragma once

#include <ctime>

namespace tavrine {

// `time` as local time in `local`; false when the conversion fails. Thread-safe on every system.
bool ToLocalTime(std::time_t time, std::tm& local);

}  // namespace tavrine
