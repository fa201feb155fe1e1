/*
 * Readies text for single-quoted SQL literals, one byte at a time.
 */
#include "vehicles/sql_quoting.h"

namespace tavrine {

std::string DoubleSingleQuotes(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size());
  for (char c : text) {
    quoted.push_back(c);
    if (c == '\'') {
      quoted.push_back('\'');
    }
  }
  return quoted;
}

bool FitsSqlString(std::string_view name) {
  for (char c : name) {
    // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and refused as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || byte < 0x20 || byte == 0x7F) {
      return false;
    }
  }
  return true;
}

}  // namespace tavrine
