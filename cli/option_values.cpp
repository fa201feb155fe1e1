/*
 * Turns option texts into numbers, ranges and times, and answers nothing as soon as one part does
 * not fit. Lists are cut at their separators and each piece goes through the reader for a single
 * number, so a piece has to meet the same rules as a value standing alone. No state is kept
 * between calls.
 */
#include "cli/option_values.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "commands/form_rules.h"
#include "config/number_text.h"

namespace tavrine {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Where the digits from `at` end.
std::size_t DigitsEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// A sign, digits with at most one point among or around them (one digit at least), and an
// exponent of "e", "E", "d" or "D" with its own sign and digits: nothing more, nothing less.
bool IsPlainReal(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t end = DigitsEnd(text, at);
  bool anyDigit = end > at;
  at = end;
  if (at < text.size() && text[at] == '.') {
    end = DigitsEnd(text, at + 1);
    // One side of the point is enough: "5." and ".5" pass, while "." alone has no digit and fails
    // below.
    anyDigit = anyDigit || end > at + 1;
    at = end;
  }
  if (!anyDigit) return false;
  if (at < text.size() && std::string_view("eEdD").find(text[at]) != std::string_view::npos) {
    // Steps onto the sign, so that at + 1 is where the exponent's digits start with or without
    // one. In "1e+5" they start at index 3; "1e" and "1e+" have none there and are refused.
    if (at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-')) ++at;
    end = DigitsEnd(text, at + 1);
    if (end == at + 1) return false;
    at = end;
  }
  return at == text.size();
}

// Empty pieces are kept: "1,,2" gives three parts and an empty text gives one, so the callers'
// count checks notice a doubled or trailing separator. The parts are views into the caller's text.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t next; (next = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, next));
    text.remove_prefix(next + 1);
  }
  parts.push_back(text);
  return parts;
}

// Exactly `digits` decimal digits.
std::optional<int> FixedDigits(std::string_view text, std::size_t digits) {
  if (text.size() != digits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Needs no overflow check, as the callers ask for four digits at most.
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// std::from_chars accepts a minus but no plus, so a plus is taken off first. "+-5" has to be
// refused by hand, since what remains after the plus would read as -5.
std::optional<int32_t> ReadDecimalOption(std::string_view text) {
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error catches overflow, as with 2147483648, and the end pointer catches leftovers, as in
  // "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ReadRealOption(std::string_view text) {
  if (!IsPlainReal(text)) return std::nullopt;
  const float value = ParseReal(text);
  // A text can have the right shape and still give a value that is not finite, so the result is
  // checked as well.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<MapRange> ReadMapOption(std::string_view text) {
  const std::vector<std::string_view> parts = SplitAt(text, ',');
  if (parts.size() != 4) return std::nullopt;
  std::optional<float> values[4];
  for (std::size_t i = 0; i < 4; ++i) {
    // The map boxes read no more than this; the window would cut a longer number.
    if (parts[i].size() > static_cast<std::size_t>(kRealCharacters)) return std::nullopt;
    values[i] = ReadRealOption(parts[i]);
    if (!values[i]) return std::nullopt;
  }
  return MapRange{*values[0], *values[1], *values[2], *values[3]};
}

// The two numbers are kept in the order written: "9:1" gives minimum 9 and maximum 1, so comparing
// them is up to the caller.
std::optional<ValueRange> ReadRangeOption(std::string_view text) {
  const std::vector<std::string_view> parts = SplitAt(text, ':');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int32_t> minimum = ReadDecimalOption(parts[0]);
  const std::optional<int32_t> maximum = ReadDecimalOption(parts[1]);
  if (!minimum || !maximum) return std::nullopt;
  return ValueRange{*minimum, *maximum};
}

std::optional<std::tm> ReadTimeOption(std::string_view text) {
  // "YYYY-MM-DD HH:MM:SS": the separators stand at fixed places.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const std::optional<int> year = FixedDigits(text.substr(0, 4), 4);
  const std::optional<int> month = FixedDigits(text.substr(5, 2), 2);
  const std::optional<int> day = FixedDigits(text.substr(8, 2), 2);
  const std::optional<int> hour = FixedDigits(text.substr(11, 2), 2);
  const std::optional<int> minute = FixedDigits(text.substr(14, 2), 2);
  const std::optional<int> second = FixedDigits(text.substr(17, 2), 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                            std::chrono::day{unsigned(*day)}};
  // The date check knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. A
  // leap second, written as 60, is refused.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  const sys_days days{date};
  std::tm time{};
  time.tm_year = *year - 1900;
  time.tm_mon = *month - 1;
  time.tm_mday = *day;
  time.tm_hour = *hour;
  time.tm_min = *minute;
  time.tm_sec = *second;
  // c_encoding counts from Sunday as 0, just as tm_wday does.
  time.tm_wday = static_cast<int>(weekday{days}.c_encoding());
  // Days since 1 January, which is day 0: 2024-03-01 gives 31 + 29 = 60.
  time.tm_yday = (days - sys_days{date.year() / January / 1}).count();
  // A negative value means that it is not known whether daylight saving time applies.
  time.tm_isdst = -1;
  return time;
}

}  // namespace tavrine
