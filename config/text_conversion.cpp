#include "config/text_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The float steps one by one. Plain float arithmetic rounds each step on its own: each
// operation rounds its exact result once, and a double holds more than twice a float's digits,
// so working a step in double and rounding it to float would give the same float. Nothing here
// is fused or kept in wider registers (no FMA contraction in standard C++ mode; SSE arithmetic
// on x86-64).
void AppendDigitsStepwise(std::string& out, bool negative, float a, int32_t decimals) {
  if (negative) {
    out.push_back('-');
  }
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

constexpr std::array<uint64_t, 13> kPowersOfTen = {
    1,        10,        100,        1000,        10000,        100000,       1000000,
    10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};

// The steps' digits at once. The sum a is s × 2^-shift with s below 2^24; its fraction f is
// r × 2^-shift. Let V = f × 10^d. The steps make d digits D and leave a fraction g with
// D + g = V + E, where E gathers each step's rounding e_i times 10^(d - i); a product below 10
// rounds by at most 2^-21, so |E| ≤ 2^-21 × (10^d - 1) / 9. So D = floor(V + E), which is
// floor(V) whenever V lies farther than that from a whole number; and when 10 × r stays below
// 2^24 at every step (shift ≤ 20) nothing rounds at all. False, with nothing written, where the
// product does not fit or V lies too near a whole number: the steps decide those.
bool AppendDigitsAtOnce(std::string& out, bool negative, float a, int32_t decimals) {
  const auto bits = std::bit_cast<uint32_t>(a);
  // Zero and subnormal sums have a biased exponent of 0 and fall below the range here.
  const int exponent = static_cast<int>(bits >> 23) - 127;
  if (exponent >= 31 || exponent < -36 || decimals >= static_cast<int32_t>(kPowersOfTen.size())) {
    return false;
  }
  const uint64_t significand = (bits & 0x7FFFFFu) | 0x800000u;
  const int shift = std::max(23 - exponent, 0);
  const uint64_t unitMask = (uint64_t{1} << shift) - 1;
  const uint64_t whole = shift == 0 ? significand << (exponent - 23) : significand >> shift;
  // Below 2^24 × 10^12 < 2^64.
  const uint64_t scaled = (significand & unitMask) * kPowersOfTen[decimals];
  if (shift > 20) {
    // From 7 decimals on the bound is not below half a unit: no value is clear of it.
    if (decimals > 6) return false;
    const uint64_t bound = ((kPowersOfTen[decimals] - 1) / 9 << (shift - 21)) + 1;
    const uint64_t rest = scaled & unitMask;
    if (rest <= bound || rest >= unitMask + 1 - bound) return false;
  }
  uint64_t digits = scaled >> shift;
  std::array<char, 32> text;  // sign, 10 whole digits, ".", at most 12 decimals
  char* at = text.data();
  if (negative) *at++ = '-';
  at = std::to_chars(at, text.data() + text.size(), whole).ptr;
  *at = '.';
  char* const end = at + 1 + decimals;
  for (char* digit = end; digit > at + 1; digits /= 10) {
    *--digit = static_cast<char>('0' + digits % 10);
  }
  out.append(text.data(), static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

std::string RealToText(float x, int32_t decimals) {
  std::string text;
  AppendRealText(text, x, decimals);
  return text;
}

// Every step must round to single precision on its own, so that halves come out exactly as
// single-precision arithmetic puts them: the sum with the half unit is a float sum, and each
// fraction digit is cut from the float product of the fraction left and 10. Those steps stand
// in AppendDigitsStepwise; AppendDigitsAtOnce gives the same text from one exact product
// wherever it can tell that the steps' roundings cannot change a digit.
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
  const float a = std::fabs(x) + HalfUnit(decimals);
  if (!AppendDigitsAtOnce(out, x < 0, a, decimals)) AppendDigitsStepwise(out, x < 0, a, decimals);
}

}  // namespace tavrine
