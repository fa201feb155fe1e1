#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "commands/row_builders.h"

namespace tavrine {

// The values of the command line options, read strictly: the whole text must be the value, or
// the option is refused (the window corrects a box; a script's typo must not pass unseen).

// A whole decimal number within 32 bits: optional sign, digits, nothing else.
std::optional<int32_t> ReadDecimalOption(std::string_view text);

// A real written as the form reads one (optional sign, digits with an optional ".", an optional
// exponent with e, E, d or D), with the value the form gives it; nothing else, and finite.
std::optional<float> ReadRealOption(std::string_view text);

// "XMIN,XMAX,YMIN,YMAX", each no longer than the form's map boxes read.
std::optional<MapRange> ReadMapOption(std::string_view text);

struct ValueRange {
  int32_t minimum = 0;
  int32_t maximum = 0;
};
// "MIN:MAX".
std::optional<ValueRange> ReadRangeOption(std::string_view text);

// "YYYY-MM-DD HH:MM:SS", a real calendar date and time of day, as the local time conversion
// gives it (weekday and day of the year filled in).
std::optional<std::tm> ReadTimeOption(std::string_view text);

}  // namespace tavrine
