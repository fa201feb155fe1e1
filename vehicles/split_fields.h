#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrine {

// Splits a line at its commas into `fields` (emptied first), trimming the blanks around each
// field when the line holds a comma. With honourQuotes, double quotes first become blanks and
// commas between them are dropped. Returns the number of fields, never less than 1.
int32_t SplitFields(std::string line, std::vector<std::string>& fields, bool honourQuotes);

std::string FilterQuotes(const std::string& text);
// Blanks are the space character only; both trims work in place and return the result.
std::string TrimLeadingBlanks(std::string& text);
std::string TrimTrailingBlanks(std::string& text);
int32_t CountCommas(const std::string& text);

}  // namespace tavrine
