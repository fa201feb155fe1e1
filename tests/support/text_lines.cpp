/*
 * Splits text by repeatedly cutting the first line off its front.
 */
#include "tests/support/text_lines.h"

namespace tavrine {

std::vector<std::string> LinesOf(std::string_view text, std::string_view lineEnd) {
  std::vector<std::string> lines;
  // `lineEnd` must not be empty: it would match at 0 forever.
  for (std::size_t end; (end = text.find(lineEnd)) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + lineEnd.size());
  }
  // "a\n" gives just "a", with no empty line after it.
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

}  // namespace tavrine
