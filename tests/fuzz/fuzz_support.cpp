/*
 * Support shared by the fuzz targets: it cuts one input into several texts, keeps one scratch
 * folder, and ends the process at the first broken property.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "config/number_text.h"

namespace tavrine {

namespace {
constexpr std::string_view kSeparator = "----8<----\n";
}

void FuzzFailure(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
  std::abort();
}

std::vector<std::string_view> SplitInput(const uint8_t* data, std::size_t size, std::size_t parts) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> result;
  // Stops one short of `parts`, so later separators stay in the last text: with 2 parts, a second
  // separator is plain content of part 1.
  while (result.size() + 1 < parts) {
    const std::size_t separator = rest.find(kSeparator);
    if (separator == std::string_view::npos) break;
    result.push_back(rest.substr(0, separator));
    rest.remove_prefix(separator + kSeparator.size());
  }
  result.push_back(rest);
  // Pads with empty views, so callers may index every part unchecked; the views point into `data`
  // and own nothing.
  result.resize(parts);
  return result;
}

const TempFolder& Scratch() {
  static const TempFolder folder;
  return folder;
}

void CheckDamageList(std::string_view list) {
  FUZZ_CHECK(list.starts_with("'[") && list.ends_with("]', "));
  // The string opened at 0 must close just before the final ", ": for "'[]', " of size 6, that is
  // index 4.
  const std::optional<std::size_t> after = SkipSqlString(list, 0);
  FUZZ_CHECK(after.has_value() && *after == list.size() - 2);
  // Names hold no double quote (the reader turns them into blanks), so every "\"," opens a
  // value, which runs to the next "]": a digit, ".", three digits, from 0 to 1.
  for (std::size_t at = list.find("\","); at != std::string_view::npos;
       at = list.find("\",", at + 1)) {
    const std::size_t close = list.find(']', at);
    FUZZ_CHECK(close != std::string_view::npos);
    // Skips the quote and comma: in "\",0.123]" the bracket is 7 past `at`, leaving 5 characters.
    const std::string value(list.substr(at + 2, close - at - 2));
    FUZZ_CHECK(value.size() == 5 && value[1] == '.');
    FUZZ_CHECK(value.find_first_not_of("0123456789.") == std::string_view::npos);
    FUZZ_CHECK(IsFraction(ParseReal(value)));
  }
}

}  // namespace tavrine
