/*
 * Builds the columns of a vehicle row as text and joins them into the finished row. Time,
 * placement and damage texts bring their own trailing separator, while the fuel text has none, so
 * WriteVehicleRow adds separators only where a column lacks one. AppendDamageEntry works on a list
 * that its caller opens and closes.
 */
#include "vehicles/sql_row_text.h"

#include <charconv>
#include <cstddef>

#include "config/text_conversion.h"
#include "vehicles/sql_quoting.h"

namespace tavrine {

namespace {

constexpr int32_t kPositionDecimals = 2;
constexpr int32_t kDamageDecimals = 3;
constexpr int32_t kFuelDecimals = 5;
// A damage value that writes as this says nothing: the entry is left out.
constexpr std::string_view kLeftOutDamage = "0.000";

}  // namespace

std::string TimeStampColumn(std::string_view stamp) {
  std::string column;
  // Four more characters: the opening quote, then the closing quote, comma and blank.
  column.reserve(stamp.size() + 4);
  column += '\'';
  column += stamp;
  column += "', ";
  return column;
}

void AppendPlacementColumn(std::string& out, int32_t direction, float x, float y) {
  out += "'[";
  AppendIntText(out, direction);
  out += ",[";
  AppendRealText(out, x, kPositionDecimals);
  out += ',';
  AppendRealText(out, y, kPositionDecimals);
  out += ",0.0]]', ";
}

WrittenPosition PositionInPlacementText(std::string_view column) {
  WrittenPosition position;
  // The first ",[" follows the direction: in '[90,[12.50,7.25,0.0]]' parsing starts at 12.50 and
  // goes on after the next comma with 7.25. A number that does not parse stays 0.0.
  const std::size_t start = column.find(",[");
  if (start == std::string_view::npos) return position;
  const char* end = column.data() + column.size();
  const std::from_chars_result x = std::from_chars(column.data() + start + 2, end, position.x);
  if (x.ptr < end && *x.ptr == ',') std::from_chars(x.ptr + 1, end, position.y);
  return position;
}

std::string DamageEntryStart(std::string_view featureName) {
  return "[\"" + DoubleSingleQuotes(featureName) + "\",";
}

bool AppendDamageEntry(std::string& list, std::string_view entryStart, float value,
                       bool firstEntry) {
  // Marks the place before the comma, so that dropping the entry takes its comma along.
  const std::size_t entryAt = list.size();
  if (!firstEntry) list += ',';
  list += entryStart;
  const std::size_t valueAt = list.size();
  AppendRealText(list, value, kDamageDecimals);
  // Tests the written text, not the value: 0.0004 is not zero but writes as 0.000 and is dropped.
  if (std::string_view(list).substr(valueAt) == kLeftOutDamage) {
    list.resize(entryAt);
    return false;
  }
  list += ']';
  return true;
}

void AppendFuelFraction(std::string& out, float fraction) {
  AppendRealText(out, fraction, kFuelDecimals);
}

void WriteVehicleRow(std::string& row, const VehicleRowColumns& columns) {
  row.clear();
  row += "\t(";
  AppendIntText(row, columns.objectId);
  row += ", ";
  row += columns.objectUid;
  row += ", ";
  row += kRowInstanceText;
  row += ", '";
  row += columns.quotedClassName;
  row += "', ";
  row += columns.timeStamp;
  row += columns.timeStamp;
  row += "0, ";
  row += columns.placement;
  row += kEmptyListColumn;
  row += columns.damage;
  row += columns.fuel;
  row += ", 0.00000)";
  row += columns.endsStatement ? ';' : ',';
}

}  // namespace tavrine
