// The fast RealToText against the formatter it replaced, kept here as the reference: every
// step worked in double precision and rounded to single on its own, as the rounding rule is
// written. Same text for every value: all the documented cases, every edge of the float range,
// values on both sides of every rounding half, and a large sample of all bit patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "config/single_precision.h"
#include "config/text_conversion.h"

namespace tavrine {

namespace {

std::string ReferenceWholeNumberText(float whole) {
  if (whole < 2147483648.0f) {
    return std::to_string(static_cast<int32_t>(whole));
  }
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", static_cast<double>(whole));
  return digits;
}

double ReferenceNegativePowerOfTen(int32_t exponent) {
  double power = 1.0;
  for (int32_t i = 0; i < exponent && std::isfinite(power); ++i) {
    power *= 10.0;
  }
  return 1.0 / power;
}

std::string ReferenceRealToText(float x, int32_t decimals) {
  if (std::isnan(x)) {
    return "nan";
  }
  if (std::isinf(x)) {
    return x < 0 ? "-inf" : "inf";
  }
  decimals = std::max(decimals, int32_t{0});
  const bool negative = x < 0;
  float a = std::fabs(x);
  float h = ToSingle(ReferenceNegativePowerOfTen(decimals + 1));
  h = ToSingle(static_cast<double>(h) * 5.0);
  a = ToSingle(static_cast<double>(a) + static_cast<double>(h));
  const float whole = std::trunc(a);
  float f = ToSingle(static_cast<double>(a) - static_cast<double>(whole));
  std::string text;
  if (negative) {
    text.push_back('-');
  }
  text += ReferenceWholeNumberText(whole);
  text.push_back('.');
  for (int32_t i = 0; i < decimals; ++i) {
    f = ToSingle(static_cast<double>(f) * 10.0);
    const int32_t digit = static_cast<int32_t>(f);
    f = ToSingle(static_cast<double>(f) - digit);
    text.push_back(static_cast<char>('0' + digit));
  }
  return text;
}

float FromBits(uint32_t bits) {
  float x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// Compares both formatters for every value at the given counts of decimals; reports the first
// few differences rather than thousands.
void ExpectSameTexts(const std::vector<float>& values, const std::vector<int32_t>& decimalCounts) {
  int reported = 0;
  for (const float x : values) {
    for (const int32_t decimals : decimalCounts) {
      const std::string expected = ReferenceRealToText(x, decimals);
      std::string appended = "prefix ";
      AppendRealText(appended, x, decimals);
      const std::string actual = RealToText(x, decimals);
      if ((actual != expected || appended != "prefix " + expected) && reported++ < 10) {
        ADD_FAILURE() << "x=" << x << " (" << std::hexfloat << x << std::defaultfloat
                      << ") decimals=" << decimals << ": " << actual << " / " << appended
                      << " instead of " << expected;
      }
    }
  }
}

const std::vector<int32_t> kRowDecimals = {2, 3, 4, 5};

TEST(RealTextReferenceTest, EdgesOfTheFloatRange) {
  const float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> values = {
      0.0f,  -0.0f,  FLT_MIN, -FLT_MIN, FLT_TRUE_MIN,  -FLT_TRUE_MIN, FLT_MAX,        -FLT_MAX,
      kInf,  -kInf,  NAN,     -NAN,     2147483520.0f, 2147483648.0f, -2147483648.0f, 4294967296.0f,
      1e10f, -1e10f, 0.5f,    1.5f,     2.5f,          0.05f,         99.995f,        2.675f};
  // Around the 32-bit boundary, where the integer part changes how it is written.
  for (float x = 2147483520.0f, steps = 0; steps < 8; ++steps) {
    values.push_back(x);
    values.push_back(-x);
    x = std::nextafter(x, kInf);
  }
  std::vector<int32_t> decimalCounts;
  for (int32_t d = -2; d <= 20; ++d) decimalCounts.push_back(d);
  decimalCounts.push_back(45);
  decimalCounts.push_back(60);
  ExpectSameTexts(values, decimalCounts);
}

// Every k / 10^d that rounding must decide, with its float neighbours on both sides: the values
// a damage value, a coordinate or a fuel value land on most often.
TEST(RealTextReferenceTest, BothSidesOfEveryRoundingHalf) {
  for (const int32_t decimals : {0, 1, 2, 3, 5}) {
    std::vector<float> values;
    const double unit = std::pow(10.0, -decimals);
    for (int64_t k = 0; k < 20000; ++k) {
      const double half = (static_cast<double>(k) + 0.5) * unit;
      float x = static_cast<float>(half);
      for (int step = 0; step < 3; ++step) x = std::nextafter(x, 0.0f);
      for (int step = 0; step < 7; ++step) {
        values.push_back(x);
        x = std::nextafter(x, std::numeric_limits<float>::infinity());
      }
    }
    SCOPED_TRACE(decimals);
    ExpectSameTexts(values, {decimals});
  }
}

// Map coordinates (2 decimals) up to a large map, damage values (3) and fuel values (5) as the
// rows draw them.
TEST(RealTextReferenceTest, ValuesAsRowsDrawThem) {
  std::mt19937 generator(20261215);
  std::uniform_real_distribution<float> coordinate(-20000.0f, 20000.0f);
  std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
  std::vector<float> values;
  for (int i = 0; i < 40000; ++i) {
    values.push_back(coordinate(generator));
    values.push_back(fraction(generator));
  }
  ExpectSameTexts(values, kRowDecimals);
}

// The formatter counts a value's bits in units of its last bit: every power of two changes the
// unit, so the floats on both sides of each one, from far below the smallest half unit up to
// the 32-bit boundary, with the counts of decimals that rows, boxes and long texts ask for.
TEST(RealTextReferenceTest, BothSidesOfEveryPowerOfTwo) {
  std::vector<float> values;
  for (int exponent = -45; exponent <= 32; ++exponent) {
    const float power = std::ldexp(1.0f, exponent);
    float below = power;
    float above = power;
    for (int step = 0; step < 600; ++step) {
      values.push_back(below);
      values.push_back(above);
      below = std::nextafter(below, 0.0f);
      above = std::nextafter(above, std::numeric_limits<float>::infinity());
    }
  }
  ExpectSameTexts(values, {0, 2, 3, 4, 5, 9, 12, 40, 41});
}

TEST(RealTextReferenceTest, SampleOfAllBitPatterns) {
  std::mt19937 generator(8);
  std::vector<float> values;
  for (int i = 0; i < 50000; ++i) values.push_back(FromBits(generator()));
  ExpectSameTexts(values, {0, 1, 2, 3, 5, 9});
}

}  // namespace

}  // namespace tavrine
