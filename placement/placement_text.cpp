/*
 * Turns the numbers, grounds and colours of the placement's messages into text, and gives
 * coordinates the value they have once written. The functions share no state.
 */
#include "placement/placement_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "config/text_conversion.h"

namespace tavrine {

std::string PercentText(double share) {
  return RealToText(static_cast<float>(share * 100.0), 1);
}

std::string SpacingText(float spacing) {
  std::array<char, 64> text{};
  const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), spacing);
  return std::string(text.data(), end.ptr);
}

std::string AreaText(double area) {
  // Fixed notation writes every digit, and the largest double has 309 before the point, so 400
  // characters hold any finite area.
  std::array<char, 400> text{};
  const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(),
                                                 std::round(area), std::chars_format::fixed, 0);
  return std::string(text.data(), end.ptr);
}

std::string GroundName(Ground ground) {
  return ground == Ground::kWater ? "water" : "land";
}

std::string ColourText(const MaskColour& colour) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text = "#";
  for (const uint8_t part : {colour.red, colour.green, colour.blue}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

double AsWritten(float coordinate) {
  // Going through the text gives the row's own rounding: 12.346 is written as 12.35 and comes back
  // as 12.35.
  const std::string text = RealToText(coordinate, 2);
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace tavrine
