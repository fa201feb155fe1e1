#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrine {

// Window texts are 16-bit; the logic's texts are bytes. Each byte becomes the code unit of the
// same value (Latin-1), so that WideToNarrow gives the same bytes back.
std::u16string NarrowToWide(std::string_view text);
// The low byte of each code unit, up to the first zero code unit.
std::string WideToNarrow(std::u16string_view text);
// A window text of at most 255 characters as narrow text (longer texts keep their first 255).
std::string NarrowFromWide(std::u16string_view text);

// Decimal text: "-" for negative values, no leading zeros, blanks, grouping or "+".
std::string IntToText(int64_t n);
// Fixed-point text with exactly `decimals` fraction digits, rounded half away from zero with
// every step in single precision.
std::string RealToText(float x, int32_t decimals);

// The same texts appended to `out`, without a string of their own: for building large files
// row by row without an allocation per value.
void AppendIntText(std::string& out, int64_t n);
void AppendRealText(std::string& out, float x, int32_t decimals);

}  // namespace tavrine
