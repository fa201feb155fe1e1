#include "vehicles/sql_quoting.h"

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
