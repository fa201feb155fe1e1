#pragma once

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace tavrine {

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

// The position right after the single-quoted SQL string literal that opens at `start` (a
// doubled quote stands for one quote inside it), or nullopt when it never closes.
inline std::optional<std::size_t> SkipSqlString(std::string_view text, std::size_t start) {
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

// The columns of a vehicle row ("\t(" columns joined by ", " ")" and "," or ";"), split at the
// commas outside string literals; nullopt when the row has another shape or a literal does not
// close. Unlike ParseSqlRow it holds no expectations about the columns, and takes rows of any
// length.
inline std::optional<std::vector<std::string_view>> SqlRowColumns(std::string_view row) {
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

// Where a row put its vehicle, as the file writes it: the class (quotes undoubled), the
// direction and the position.
struct WrittenVehicle {
  std::string className;
  int32_t direction = 0;
  double x = 0.0;
  double y = 0.0;
};

// Every vehicle row of an SQL file's text, in order.
inline std::vector<WrittenVehicle> WrittenVehiclesIn(const std::string& sql) {
  static const std::regex row(
      R"(\t\([0-9]+, [0-9]+, 11, '((?:[^']|'')*)', .*?'\[([0-9]+),\[(-?[0-9.]+),(-?[0-9.]+),0\.0\]\]')");
  std::vector<WrittenVehicle> vehicles;
  for (std::sregex_iterator it(sql.begin(), sql.end(), row), end; it != end; ++it) {
    std::string className = (*it)[1];
    for (std::size_t quote = className.find("''"); quote != std::string::npos;
         quote = className.find("''", quote + 1)) {
      className.erase(quote, 1);
    }
    vehicles.push_back({className, std::stoi((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return vehicles;
}

}  // namespace tavrine
