/*
 * Feeds literal option texts to the readers of whole numbers, reals, map bounds, ranges and times,
 * and compares the optional that comes back: a value for accepted text, an empty one for refused
 * text. The loops print the text with a failure, which tells the failing case apart. The tests
 * share no state and can run in any order.
 */
#include "cli/option_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavrine {

namespace {

TEST(OptionValuesTest, DecimalsAreWholeAndWithin32Bits) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Both ends of the 32-bit range are accepted, and one past the top is refused rather than
  // wrapped. A leading zero does not mean octal, so 010 is ten.
  const Case cases[] = {
      {"12", 12},
      {"+7", 7},
      {"-7", -7},
      {"010", 10},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648LL},
      {"2147483648", std::nullopt},
      {"12abc", std::nullopt},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-5", std::nullopt},
      {" 5", std::nullopt},
      {"3.5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDecimalOption(c.text), c.value) << c.text;
}

// The value of a real is the one the form gives the same text; anything beyond the number is
// refused rather than dropped.
TEST(OptionValuesTest, RealsReadAsTheFormReadsThem) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A d marks an exponent just as an e does, so 1d3 is 1000. 1e39 is well formed but beyond the
  // largest float, about 3.4e38.
  const Case cases[] = {
      {"1000", 1000.0f},
      {"-12.5", -12.5f},
      {".5", 0.5f},
      {"7.", 7.0f},
      {"1e3", 1000.0f},
      {"1d3", 1000.0f},
      {"2000.1", 2000.1f},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e39", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1,5", std::nullopt},
      // Signs, points and exponents where they may stand, and nowhere else.
      {"+.5", 0.5f},
      {"-7.e1", -70.0f},
      {"5E-1", 0.5f},
      {"1D+2", 100.0f},
      {"+", std::nullopt},
      {"-.", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1..5", std::nullopt},
      {"1.5.", std::nullopt},
      {"+-1", std::nullopt},
      {"1e5.", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
  };
  // The floats are compared exactly, so 2000.1 must round to the same float as the literal.
  for (const Case& c : cases) EXPECT_EQ(ReadRealOption(c.text), c.value) << c.text;
}

TEST(OptionValuesTest, MapTakesFourReals) {
  // Both x bounds come before both y bounds, and a part may carry an exponent: 1e4 is 10000.
  const std::optional<MapRange> map = ReadMapOption("1000,9000.5,-2,1e4");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->xMin, 1000.0f);
  EXPECT_EQ(map->xMax, 9000.5f);
  EXPECT_EQ(map->yMin, -2.0f);
  EXPECT_EQ(map->yMax, 10000.0f);
  for (const char* bad : {"1,2,3", "1,2,3,4,5", "1,,3,4", "1,2,3,x", ""}) {
    EXPECT_FALSE(ReadMapOption(bad)) << bad;
  }
}

TEST(OptionValuesTest, RangeTakesTwoWholeNumbers) {
  const std::optional<ValueRange> range = ReadRangeOption("20:80");
  ASSERT_TRUE(range);
  EXPECT_EQ(range->minimum, 20);
  EXPECT_EQ(range->maximum, 80);
  for (const char* bad : {"20", "20:80:90", "20:", ":80", "2.5:8", "a:b"}) {
    EXPECT_FALSE(ReadRangeOption(bad)) << bad;
  }
}

TEST(OptionValuesTest, TimeIsARealCalendarMoment) {
  const std::optional<std::tm> time = ReadTimeOption("2024-02-29 23:59:58");
  ASSERT_TRUE(time);
  // tm_year counts from 1900 and tm_mon from 0, so February 2024 is 124 and 1.
  EXPECT_EQ(time->tm_year, 124);
  EXPECT_EQ(time->tm_mon, 1);
  EXPECT_EQ(time->tm_mday, 29);
  EXPECT_EQ(time->tm_hour, 23);
  EXPECT_EQ(time->tm_min, 59);
  EXPECT_EQ(time->tm_sec, 58);
  EXPECT_EQ(time->tm_wday, 4);  // a Thursday
  // Days of the year count from 0: 31 in January plus 29, less one.
  EXPECT_EQ(time->tm_yday, 59);
  // 2023 has no 29 February; the later texts break the fixed widths, the separator or the end.
  for (const char* bad :
       {"2023-02-29 10:00:00", "2024-13-01 10:00:00", "2024-01-01 24:00:00", "2024-01-01 10:60:00",
        "2024-01-01T10:00:00", "2024-1-01 10:00:00", "2024-01-01 10:00:00 ", "24-01-01 10:00:00"}) {
    EXPECT_FALSE(ReadTimeOption(bad)) << bad;
  }
}

}  // namespace

}  // namespace tavrine
