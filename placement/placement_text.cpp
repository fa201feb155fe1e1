#include "placement/placement_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "config/text_conversion.h"

std::string PercentText(double share) {
  return RealToText(static_cast<float>(share * 100.0), 1);
}

std::string SpacingText(float spacing) {
  std::array<char, 64> text{};
  const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), spacing);
  return std::string(text.data(), end.ptr);
}

std::string AreaText(double area) {
  std::array<char, 400> text{};
  const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(),
                                                 std::round(area), std::chars_format::fixed, 0);
  return std::string(text.data(), end.ptr);
}

std::string GroundName(Ground ground) {
  return ground == Ground::kWater ? "water" : "land";
}
