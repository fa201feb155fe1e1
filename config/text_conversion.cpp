#include "config/text_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "config/single_precision.h"

namespace tavrine {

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
  std::string text;
  AppendIntText(text, n);
  return text;
}

void AppendIntText(std::string& out, int64_t n) {
  char digits[24];
  // 24 characters hold every 64-bit value, so the conversion cannot run out of room.
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

namespace {

// A float beyond the 32-bit range, always a whole number, written out in full.
void AppendLargeWholeNumber(std::string& out, float whole) {
  char digits[64];  // the largest float has 39 digits
  const int length = std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(whole));
  out.append(digits, static_cast<std::size_t>(length));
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

// Half a unit of the last digit shown: 10^-(decimals + 1) rounded to single precision, then
// times 5 rounded again. The usual counts come from a table made once.
float HalfUnit(int32_t decimals) {
  constexpr int32_t kTabled = 16;
  static const std::array<float, kTabled> table = [] {
    std::array<float, kTabled> halves{};
    for (int32_t d = 0; d < kTabled; ++d) {
      halves[static_cast<std::size_t>(d)] =
          ToSingle(static_cast<double>(ToSingle(NegativePowerOfTen(d + 1))) * 5.0);
    }
    return halves;
  }();
  if (decimals < kTabled) return table[static_cast<std::size_t>(decimals)];
  return ToSingle(static_cast<double>(ToSingle(NegativePowerOfTen(decimals + 1))) * 5.0);
}

}  // namespace

std::string RealToText(float x, int32_t decimals) {
  std::string text;
  AppendRealText(text, x, decimals);
  return text;
}

// Every step must round to single precision on its own, so that halves come out exactly as
// single-precision arithmetic puts them. Plain float arithmetic does that: each operation rounds
// its exact result once, and a double holds more than twice a float's digits, so working a step
// in double and rounding it to float would give the same float. Nothing here is fused or kept
// in wider registers (no FMA contraction in standard C++ mode; SSE arithmetic on x86-64).
void AppendRealText(std::string& out, float x, int32_t decimals) {
  if (std::isnan(x)) {
    out += "nan";
    return;
  }
  if (std::isinf(x)) {
    out += x < 0 ? "-inf" : "inf";
    return;
  }
  decimals = std::max(decimals, int32_t{0});
  if (x < 0) {
    out.push_back('-');
  }
  const float a = std::fabs(x) + HalfUnit(decimals);
  float f = 0.0f;
  if (a < 2147483648.0f) {
    const auto whole = static_cast<int32_t>(a);
    f = a - static_cast<float>(whole);  // exact: the fraction of a float is a float
    AppendIntText(out, whole);
  } else {
    const float whole = std::trunc(a);
    f = a - whole;
    AppendLargeWholeNumber(out, whole);
  }
  out.push_back('.');
  for (int32_t i = 0; i < decimals; ++i) {
    f *= 10.0f;
    const auto digit = static_cast<int32_t>(f);
    f -= static_cast<float>(digit);
    out.push_back(static_cast<char>('0' + digit));
  }
}

}  // namespace tavrine
