/*
 * Cuts a line into fields by consuming it from the front. Quotes are resolved first, so every
 * comma still in the line is a separator and the count of commas fixes the number of fields.
 */
#include "vehicles/split_fields.h"

#include <algorithm>

namespace tavrine {

namespace {

constexpr char kBlank = ' ';
constexpr char kComma = ',';
constexpr char kQuote = '"';

}  // namespace

std::string FilterQuotes(const std::string& text) {
  std::string filtered;
  filtered.reserve(text.size());
  bool insideQuotes = false;
  for (char c : text) {
    if (c == kQuote) {
      insideQuotes = !insideQuotes;
      // The blank goes again when the field is trimmed: "a,b",c becomes a blank, ab, a blank and
      // ,c, which splits into ab and c.
      filtered.push_back(kBlank);
    } else if (c != kComma || !insideQuotes) {
      filtered.push_back(c);
    }
  }
  return filtered;
}

std::string TrimLeadingBlanks(std::string& text) {
  text.erase(0, std::min(text.find_first_not_of(kBlank), text.size()));
  return text;
}

std::string TrimTrailingBlanks(std::string& text) {
  const std::size_t last = text.find_last_not_of(kBlank);
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

int32_t CountCommas(const std::string& text) {
  return static_cast<int32_t>(std::count(text.begin(), text.end(), kComma));
}

int32_t SplitFields(std::string line, std::vector<std::string>& fields, bool honourQuotes) {
  fields.clear();
  if (honourQuotes) {
    line = FilterQuotes(line);
  }
  const int32_t fieldCount = CountCommas(line) + 1;
  // An empty line still yields one empty field, and a lone field keeps its outer blanks.
  if (fieldCount == 1) {
    fields.push_back(line);
    return 1;
  }
  TrimLeadingBlanks(line);
  // Takes all fields but the last, so each pass is sure to find a comma; "a , b," gives a, b and
  // an empty third field.
  for (int32_t i = 1; i < fieldCount; ++i) {
    const std::size_t comma = line.find(kComma);
    std::string field = line.substr(0, comma);
    fields.push_back(TrimTrailingBlanks(field));
    line.erase(0, comma + 1);
    TrimLeadingBlanks(line);
  }
  fields.push_back(TrimTrailingBlanks(line));
  return fieldCount;
}

}  // namespace tavrine
