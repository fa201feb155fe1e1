#include "config/text_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "config/single_precision.h"

std::u16string NarrowToWide(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (char c : text) {
    // Latin-1: every byte is the code unit of the same value, the upper half included.
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  }
  return wide;
}

std::string WideToNarrow(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (char16_t unit : text) {
    if (unit == 0) {
      break;
    }
    narrow.push_back(static_cast<char>(static_cast<unsigned char>(unit & 0xFF)));
  }
  return narrow;
}

std::string NarrowFromWide(std::u16string_view text) {
  constexpr std::size_t kCapacity = 255;
  return WideToNarrow(text.substr(0, std::min(text.size(), kCapacity)));
}

std::string IntToText(int64_t n) {
  char digits[24];
  // 24 characters hold every 64-bit value, so the conversion cannot run out of room.
  char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return std::string(digits, end);
}

namespace {

// The integer part of a non-negative float that is already whole, as decimal digits. Beyond the
// 32-bit range a float is always a whole number, written out in full.
std::string WholeNumberText(float whole) {
  if (whole < 2147483648.0f) {
    return IntToText(static_cast<int32_t>(whole));
  }
  char digits[64];  // the largest float has 39 digits
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(whole));
  return digits;
}

// 10^-exponent, nearest double; exact powers of ten up to 10^22 make the division correctly
// rounded.
double NegativePowerOfTen(int32_t exponent) {
  double power = 1.0;
  for (int32_t i = 0; i < exponent && std::isfinite(power); ++i) {
    power *= 10.0;
  }
  return 1.0 / power;
}

}  // namespace

std::string RealToText(float x, int32_t decimals) {
  if (std::isnan(x)) {
    return "nan";
  }
  if (std::isinf(x)) {
    return x < 0 ? "-inf" : "inf";
  }
  decimals = std::max(decimals, int32_t{0});
  const bool negative = x < 0;

  // Each step is rounded to single precision on its own, so that halves come out exactly as
  // single-precision arithmetic puts them.
  float a = std::fabs(x);
  float h = ToSingle(NegativePowerOfTen(decimals + 1));
  h = ToSingle(static_cast<double>(h) * 5.0);
  a = ToSingle(static_cast<double>(a) + static_cast<double>(h));
  const float whole = std::trunc(a);
  float f = ToSingle(static_cast<double>(a) - static_cast<double>(whole));

  std::string text;
  if (negative) {
    text.push_back('-');
  }
  text += WholeNumberText(whole);
  text.push_back('.');
  for (int32_t i = 0; i < decimals; ++i) {
    f = ToSingle(static_cast<double>(f) * 10.0);
    const int32_t digit = static_cast<int32_t>(f);
    f = ToSingle(static_cast<double>(f) - digit);
    text.push_back(static_cast<char>('0' + digit));
  }
  return text;
}
