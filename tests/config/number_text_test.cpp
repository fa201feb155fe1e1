/*
 * Pins how ParseInt and ParseReal turn the start of a text into a number. Both skip leading white
 * space, stop at the first character that cannot continue the number, and give 0 if no digits were
 * found. They differ beyond their range: integers stop at the int32 limits, while reals become a
 * signed infinity or zero. The tests walk tables of texts and exact results.
 */
#include "config/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace tavrine {

namespace {

TEST(ParseIntTest, ReadsLeadingDecimalAndClampsToInt32) {
  // A hundred digits overflow even a 64-bit integer, unlike "99999999999", so the clamp cannot
  // rely on a wider type holding the value.
  const std::string manyDigits(100, '9');
  // The lowest value is spelled -2147483647 - 1 because 2147483648 does not fit an int literal. A
  // second sign or a blank after the sign ends the number before any digit, hence 0 for "+-5" and
  // "- 5".
  const std::pair<std::string, int32_t> cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"-7", -7},
      {"+7", 7},
      {"3.9", 3},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {manyDigits, 2147483647},
      {"-" + manyDigits, -2147483647 - 1},
      {"000000000000000000042", 42},
      {" \t\n\v\f\r42", 42},
      {"\t-12 ", -12},
      {"+-5", 0},
      {"-", 0},
      {"", 0},
      {"0x1A", 0},
      {"- 5", 0},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseInt(text), value) << "text \"" << text << "\"";
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// The letter d marks an exponent just as e does, so "2d-1x" is 2 * 10^-1 = 0.2. An exponent
// without digits is left out as a whole: "1e+" gives 1.
TEST(ParseRealTest, ReadsLongestDecimalPrefix) {
  const std::pair<std::string, float> cases[] = {
      {"1.5e2", 150.0f}, {"1.5d2", 150.0f},     {"1.5D2", 150.0f}, {"1.5E+2", 150.0f},
      {"2d-1x", 0.2f},   {".5", 0.5f},          {"5.", 5.0f},      {"-.25", -0.25f},
      {"+3", 3.0f},      {"\t 3.25abc", 3.25f}, {"0.1", 0.1f},     {"1e", 1.0f},
      {"1e+", 1.0f},     {"1ex5", 1.0f},        {"7 e5", 7.0f},    {"1.2.3", 1.2f},
      {".", 0.0f},       {"-", 0.0f},           {"e5", 0.0f},      {"", 0.0f},
      {"abc", 0.0f},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseReal(text), value) << "text \"" << text << "\"";
  }
}

// The hex texts give 0 because their leading "0" is a complete number and the x ends it; the words
// have no digit to start from.
TEST(ParseRealTest, NeverAcceptsNanInfinityOrHex) {
  for (const char* text : {"nan", "NaN", "inf", "-inf", "infinity", "0x1p3", "0X10"}) {
    const float value = ParseReal(text);
    EXPECT_TRUE(std::isfinite(value)) << text;
    EXPECT_EQ(value, 0.0f) << text;
  }
}

TEST(ParseRealTest, RoundsToDoubleFirstThenToSingle) {
  // Just above the midpoint of 1 and the next float: rounded directly it would go up, but in
  // double it becomes that midpoint exactly, which then rounds to even, down to 1.
  EXPECT_EQ(ParseReal("1.000000059604644775390625000000000001"), 1.0f);
  EXPECT_EQ(ParseReal("3.4028235e38"), FLT_MAX);
  EXPECT_EQ(ParseReal("3.40282350e38"), FLT_MAX);  // above the largest float, below its half unit
}

TEST(ParseRealTest, ValuesBeyondRangeBecomeInfinityOrZero) {
  // The 1 stands at decimal place 701, so the value is 10^-701 * 10^300 = 10^-401, too small for a
  // double. A positive exponent alone therefore says nothing about overflow.
  const std::string tinyWithPositiveExponent = "0." + std::string(700, '0') + "1e300";
  // Worth 10^400, beyond a double on its own, yet exactly 1 with "e-400" behind it: digits and
  // exponent must be combined before the range is judged.
  const std::string hugeWithoutExponent = "1" + std::string(400, '0');
  // 1e39 and 1e-50 fit a double and leave the range only as a float, whereas 1e400 and 1e-400 are
  // already outside a double.
  const std::pair<std::string, float> cases[] = {
      {"1e39", kInf},
      {"-1e39", -kInf},
      {"1e400", kInf},
      {"-1d400", -kInf},
      {"1e99999999999999999999", kInf},
      {"1e-400", 0.0f},
      {"1e-50", 0.0f},
      {"1e-99999999999999999999", 0.0f},
      {"0e99999", 0.0f},
      {tinyWithPositiveExponent, 0.0f},
      {hugeWithoutExponent, kInf},
      {hugeWithoutExponent + "e-400", 1.0f},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(ParseReal(text), value) << "text \"" << text.substr(0, 40) << "\"";
  }
  // Negative zero compares equal to zero, so the kept sign needs a check of its own.
  EXPECT_TRUE(std::signbit(ParseReal("-1e-400")));
}

}  // namespace

}  // namespace tavrine
