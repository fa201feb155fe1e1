// Field splitting with the number readers and writers: the field count is the comma count plus
// one, no field of a split line keeps an outer blank, reals never read as not-a-number, and the
// fixed-point text of a finite real reads back as that real, within its last digit.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/number_text.h"
#include "config/text_conversion.h"
#include "tests/fuzz/fuzz_support.h"
#include "vehicles/split_fields.h"

namespace tavrine {

namespace {

// The counts of decimals that the form and the rows use.
constexpr int32_t kDecimals[] = {0, 2, 3, 4, 5};

bool IsFixedPoint(const std::string& text, int32_t decimals) {
  std::size_t pos = text.starts_with('-') ? 1 : 0;
  const std::size_t point = text.find('.');
  if (point == std::string::npos || point == pos) return false;
  if (text.find_first_not_of("0123456789", pos) != point) return false;
  return text.size() == point + 1 + static_cast<std::size_t>(decimals) &&
         text.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

void CheckNumberTexts(const std::string& field) {
  const int32_t n = ParseInt(field);
  FUZZ_CHECK(ParseInt(IntToText(n)) == n);
  const float x = ParseReal(field);
  FUZZ_CHECK(!std::isnan(x));
  if (!std::isfinite(x)) return;
  for (int32_t decimals : kDecimals) {
    const std::string text = RealToText(x, decimals);
    FUZZ_CHECK(IsFixedPoint(text, decimals));
    // Every step is single precision: besides half a unit of the last digit, a few units of
    // the last place of x may go astray.
    const double back = ParseReal(text);
    const double tolerance = std::pow(10.0, -decimals) + 8.0 * std::fabs(x) * 0x1p-23 + 1e-30;
    FUZZ_CHECK(std::fabs(back - static_cast<double>(x)) <= tolerance);
  }
}

void CheckSplit(const std::string& line, bool honourQuotes) {
  std::vector<std::string> fields{"left over"};
  const int32_t count = SplitFields(line, fields, honourQuotes);
  FUZZ_CHECK(count >= 1);
  FUZZ_CHECK(static_cast<std::size_t>(count) == fields.size());
  const std::string filtered = honourQuotes ? FilterQuotes(line) : line;
  FUZZ_CHECK(count == CountCommas(filtered) + 1);
  if (honourQuotes) {
    FUZZ_CHECK(filtered.size() + static_cast<std::size_t>(CountCommas(line)) ==
               line.size() + static_cast<std::size_t>(CountCommas(filtered)));
  }
  for (const std::string& field : fields) {
    if (count > 1) FUZZ_CHECK(!field.starts_with(' ') && !field.ends_with(' '));
    FUZZ_CHECK(field.find(',') == std::string::npos);
    CheckNumberTexts(field);
  }
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  CheckSplit(line, true);
  CheckSplit(line, false);
  return 0;
}
