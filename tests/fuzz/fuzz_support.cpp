#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "config/number_text.h"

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
  while (result.size() + 1 < parts) {
    const std::size_t separator = rest.find(kSeparator);
    if (separator == std::string_view::npos) break;
    result.push_back(rest.substr(0, separator));
    rest.remove_prefix(separator + kSeparator.size());
  }
  result.push_back(rest);
  result.resize(parts);
  return result;
}

const TempFolder& Scratch() {
  static const TempFolder folder;
  return folder;
}

std::optional<std::size_t> SkipSqlString(std::string_view text, std::size_t start) {
  if (start >= text.size() || text[start] != '\'') return std::nullopt;
  for (std::size_t pos = start + 1; pos < text.size(); ++pos) {
    if (text[pos] != '\'') continue;
    if (pos + 1 < text.size() && text[pos + 1] == '\'') {
      ++pos;  // a doubled quote stands for one quote inside the literal
      continue;
    }
    return pos + 1;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string_view>> RowColumns(std::string_view row) {
  constexpr std::string_view kOpen = "\t(";
  if (!row.starts_with(kOpen) || row.size() < kOpen.size() + 2) return std::nullopt;
  const char end = row.back();
  if ((end != ',' && end != ';') || row[row.size() - 2] != ')') return std::nullopt;
  const std::string_view inner = row.substr(kOpen.size(), row.size() - kOpen.size() - 2);
  std::vector<std::string_view> columns;
  std::size_t columnStart = 0;
  std::size_t pos = 0;
  while (pos <= inner.size()) {
    if (pos == inner.size() || inner[pos] == ',') {
      columns.push_back(inner.substr(columnStart, pos - columnStart));
      if (pos == inner.size()) break;
      if (pos + 1 >= inner.size() || inner[pos + 1] != ' ') return std::nullopt;
      pos += 2;
      columnStart = pos;
    } else if (inner[pos] == '\'') {
      const std::optional<std::size_t> after = SkipSqlString(inner, pos);
      if (!after) return std::nullopt;
      pos = *after;
    } else {
      ++pos;
    }
  }
  return columns;
}

void CheckDamageList(std::string_view list) {
  FUZZ_CHECK(list.starts_with("'[") && list.ends_with("]', "));
  const std::optional<std::size_t> after = SkipSqlString(list, 0);
  FUZZ_CHECK(after.has_value() && *after == list.size() - 2);
  // Names hold no double quote (the reader turns them into blanks), so every "\"," opens a
  // value, which runs to the next "]": a digit, ".", three digits, from 0 to 1.
  for (std::size_t at = list.find("\","); at != std::string_view::npos;
       at = list.find("\",", at + 1)) {
    const std::size_t close = list.find(']', at);
    FUZZ_CHECK(close != std::string_view::npos);
    const std::string value(list.substr(at + 2, close - at - 2));
    FUZZ_CHECK(value.size() == 5 && value[1] == '.');
    FUZZ_CHECK(value.find_first_not_of("0123456789.") == std::string_view::npos);
    FUZZ_CHECK(IsFraction(ParseReal(value)));
  }
}
