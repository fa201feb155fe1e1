#include "config/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "config/single_precision.h"

namespace tavrine {

namespace {

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Far beyond any exponent a double can express; accumulating stops growing there.
constexpr int64_t kExponentCeiling = 1'000'000'000;

std::size_t SkipWhiteSpace(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsWhiteSpace(text[pos])) {
    ++pos;
  }
  return pos;
}

// The leading part of a value that forms a decimal number, split into its pieces.
struct DecimalPrefix {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  int64_t exponent = 0;  // clamped to +/- kExponentCeiling
};

// Returns false when the text does not start with a number (after white space).
bool ScanDecimal(std::string_view text, DecimalPrefix& out) {
  std::size_t pos = SkipWhiteSpace(text, 0);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    out.negative = text[pos] == '-';
    ++pos;
  }
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) {
    ++pos;
  }
  out.integerDigits = text.substr(start, pos - start);
  if (pos < text.size() && text[pos] == '.') {
    start = ++pos;
    while (pos < text.size() && IsDigit(text[pos])) {
      ++pos;
    }
    out.fractionDigits = text.substr(start, pos - start);
  }
  if (out.integerDigits.empty() && out.fractionDigits.empty()) {
    return false;
  }
  // The exponent belongs to the number only when at least one digit follows its letter.
  if (pos < text.size() &&
      (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
    std::size_t exp = pos + 1;
    bool negativeExponent = false;
    if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) {
      negativeExponent = text[exp] == '-';
      ++exp;
    }
    if (exp < text.size() && IsDigit(text[exp])) {
      int64_t value = 0;
      for (; exp < text.size() && IsDigit(text[exp]); ++exp) {
        value = std::min(value * 10 + (text[exp] - '0'), kExponentCeiling);
      }
      out.exponent = negativeExponent ? -value : value;
    }
  }
  return true;
}

// The power of ten of the number's leading nonzero digit; only asked when the number is
// nonzero. Tells an overflow from an underflow when the conversion reports its range exceeded.
int64_t DecimalMagnitude(const DecimalPrefix& number) {
  std::size_t lead = number.integerDigits.find_first_not_of('0');
  if (lead != std::string_view::npos) {
    return static_cast<int64_t>(number.integerDigits.size() - lead) - 1 + number.exponent;
  }
  lead = number.fractionDigits.find_first_not_of('0');
  if (lead == std::string_view::npos) {
    lead = number.fractionDigits.size();
  }
  return -static_cast<int64_t>(lead) - 1 + number.exponent;
}

double ToDouble(const DecimalPrefix& number) {
  // A copy in the plain form the converter reads: digits, ".", digits, "e", exponent.
  std::string plain;
  plain.reserve(number.integerDigits.size() + number.fractionDigits.size() + 16);
  plain.append(number.integerDigits);
  plain.push_back('.');
  plain.append(number.fractionDigits);
  plain.push_back('e');
  plain.append(std::to_string(number.exponent));

  double magnitude = 0.0;
  const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude).ec;
  if (error == std::errc::result_out_of_range) {
    magnitude = DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    magnitude = 0.0;
  }
  return number.negative ? -magnitude : magnitude;
}

}  // namespace

int32_t ParseInt(std::string_view text) {
  std::size_t pos = SkipWhiteSpace(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // One past the largest magnitude: enough to know which limit applies, and it cannot overflow.
  constexpr int64_t kCeiling = int64_t{std::numeric_limits<int32_t>::max()} + 2;
  int64_t magnitude = 0;
  for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
    magnitude = std::min(magnitude * 10 + (text[pos] - '0'), kCeiling);
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int32_t>::max()) {
    return std::numeric_limits<int32_t>::max();
  }
  if (value < std::numeric_limits<int32_t>::min()) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

float ParseReal(std::string_view text) {
  DecimalPrefix number;
  if (!ScanDecimal(text, number)) {
    return 0.0f;
  }
  return ToSingle(ToDouble(number));
}

}  // namespace tavrine
