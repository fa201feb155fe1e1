/*
 * Pins the exact text written for numbers and the unit-by-unit mapping between narrow and wide
 * strings. One parameterised body takes a value and a count of decimals from three tables:
 * ordinary rounding, large or non-finite values, and unusual counts. The expected texts follow
 * single-precision steps, so some differ from exact decimal rounding.
 */
#include "config/text_conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace tavrine {

namespace {

struct RealCase {
  float x;
  int32_t decimals;
  const char* text;
};

class RealToTextTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealToTextTest, FormatsWithSinglePrecisionSteps) {
  const RealCase& c = GetParam();
  EXPECT_EQ(RealToText(c.x, c.decimals), c.text) << "x=" << c.x << " decimals=" << c.decimals;
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Half a unit is added before the digits are cut off, each step rounded to a float: 0.05f plus a
// half just under 0.05 ends just below 0.1, so its one decimal is 0. The sign is decided before
// rounding, so -0.001f keeps its minus, while -0.0f is not below zero and has none.
INSTANTIATE_TEST_SUITE_P(
    DocumentedTable, RealToTextTest,
    ::testing::Values(RealCase{1.5f, 4, "1.5000"}, RealCase{-3.14159f, 4, "-3.1416"},
                      RealCase{123.456f, 2, "123.46"}, RealCase{2.675f, 2, "2.68"},
                      RealCase{99.995f, 2, "100.00"}, RealCase{12.3456789f, 5, "12.34568"},
                      RealCase{0.1f, 5, "0.10000"}, RealCase{0.05f, 1, "0.0"},
                      RealCase{-0.001f, 2, "-0.00"}, RealCase{-0.0f, 2, "0.00"},
                      RealCase{0.5f, 0, "1."}, RealCase{0.4f, 0, "0."}, RealCase{2.5f, 0, "3."}));

// 2147483520 is the largest float below 2^31, so the next case no longer fits a 32-bit integer
// once its sign is off.
INSTANTIATE_TEST_SUITE_P(
    BeyondThirtyTwoBits, RealToTextTest,
    ::testing::Values(RealCase{2147483520.0f, 0, "2147483520."},
                      RealCase{-2147483648.0f, 0, "-2147483648."},
                      RealCase{3e9f, 2, "3000000000.00"}, RealCase{-1e10f, 3, "-10000000000.000"},
                      RealCase{FLT_MAX, 1, "340282346638528859811704183484516925440.0"},
                      RealCase{kInfinity, 2, "inf"}, RealCase{-kInfinity, 2, "-inf"},
                      RealCase{std::numeric_limits<float>::quiet_NaN(), 2, "nan"},
                      RealCase{-std::numeric_limits<float>::quiet_NaN(), 4, "nan"}));

INSTANTIATE_TEST_SUITE_P(
    OtherCounts, RealToTextTest,
    ::testing::Values(RealCase{0.0f, 3, "0.000"}, RealCase{1e-30f, 5, "0.00000"},
                      RealCase{7.0f, 9, "7.000000000"}, RealCase{-0.5f, 0, "-1."},
                      // A count below zero is taken as zero rather than read as a huge offset.
                      RealCase{2.5f, -3, "3."}));

TEST(IntToTextTest, WritesDecimalDigitsWithMinusOnly) {
  // The smallest int64_t has no positive counterpart: negating it as a signed number would
  // overflow.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {2147483647, "2147483647"},
      {-2147483648LL, "-2147483648"},
      {100, "100"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
      {std::numeric_limits<int64_t>::max(), "9223372036854775807"}};
  for (const auto& [n, text] : cases) {
    EXPECT_EQ(IntToText(n), text);
  }
}

TEST(TextWideningTest, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Zero is left out because narrowing ends there, so byte b lands at index b - 1.
  for (int b = 1; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
  }
  const std::u16string wide = NarrowToWide(all);
  ASSERT_EQ(wide.size(), all.size());
  EXPECT_EQ(wide[0xE9 - 1], u'\u00E9');  // Latin-1, so the window shows the right letter
  EXPECT_EQ(WideToNarrow(wide), all);
}

TEST(TextWideningTest, NarrowingStopsAtZeroAndKeepsLowByte) {
  const std::u16string text = {u'a', u'\u0142', u'b', 0, u'c', 0};
  // U+0142 leaves 0x42. The literal is split so that the b after it is not read as another hex
  // digit.
  EXPECT_EQ(WideToNarrow(text), std::string("a\x42"
                                            "b"));
  // Widening goes by length, so a zero inside the text is kept.
  EXPECT_EQ(NarrowToWide(std::string("x\0y", 3)), (std::u16string{u'x', 0, u'y'}));
}

TEST(TextWideningTest, NarrowFromWideKeepsAtMost255Units) {
  const std::u16string longText(300, u'q');
  EXPECT_EQ(NarrowFromWide(longText), std::string(255, 'q'));
  EXPECT_EQ(NarrowFromWide(u"short"), "short");
  EXPECT_EQ(NarrowFromWide(std::u16string(255, u'r') + u"s"), std::string(255, 'r'));
}

}  // namespace

}  // namespace tavrine
