#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>

// One vehicle row of an SQL file, taken apart: the texts as written between the fixed pieces,
// quotes of the string columns left off.
struct SqlRow {
  int64_t id = 0;
  std::string uid;
  std::string quotedClass;  // as written, single quotes doubled
  std::string stamp;
  std::string secondStamp;
  std::string placement;  // with its single quotes
  std::string damage;     // with its single quotes
  std::string fuel;
  char end = 0;
};

// A row is a tab, "(", the twelve columns joined by ", ", ")" and "," or ";".
inline std::optional<SqlRow> ParseSqlRow(const std::string& line) {
  static const std::regex shape(
      R"(\t\((-?[0-9]+), ([0-9]*), 11, '((?:[^']|'')*)', '([^']*)', '([^']*)', 0, )"
      R"(('\[[0-9]+,\[-?[0-9]+\.[0-9]{2},-?[0-9]+\.[0-9]{2},0\.0\]\]'), '\[\]', ('\[.*\]'), )"
      R"(([0-9]\.[0-9]+), 0\.00000\)([,;]))");
  std::smatch m;
  if (!std::regex_match(line, m, shape)) return std::nullopt;
  return SqlRow{std::stoll(m[1]), m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9].str()[0]};
}
