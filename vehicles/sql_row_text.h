#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrine {

// The text of a vehicle's row in the SQL file, all of it in this one place: the twelve columns
// in their order, with every quote, bracket and separator. A row is a tab, "(", the columns
// joined by ", ", ")", and "," or, on the last row of a statement, ";". The lists that the game
// world reads (placement, inventory, damage) stand inside single-quoted string literals.
//
// Each column text below carries its own separator (", ") where the builders hand it on whole.

// An empty list of the game world: the inventory of every row, and the damage of an undamaged
// vehicle.
inline constexpr std::string_view kEmptyListColumn = "'[]', ";

// "'YYYY-MM-DD hh:mm:ss', " from the bare time text.
std::string TimeStampColumn(std::string_view stamp);

// "'[direction,[x,y,0.0]]', ": the position with two decimals.
void AppendPlacementColumn(std::string& out, int32_t direction, float x, float y);
// The position that a placement column writes, read back: where a reader of the file finds the
// vehicle.
struct WrittenPosition {
  double x = 0.0;
  double y = 0.0;
};
WrittenPosition PositionInPlacementText(std::string_view column);

// The damage list: kDamageListOpen, the kept entries joined by commas, kDamageListClose.
inline constexpr std::string_view kDamageListOpen = "'[";
inline constexpr std::string_view kDamageListClose = "]', ";
// An entry up to its value: ["<feature name, single quotes doubled>",
std::string DamageEntryStart(std::string_view featureName);
// Appends the entry of `value` to a list under construction, with a comma before it unless it
// is the list's first: an entry whose value writes as 0.000 is left out. True when it was kept.
bool AppendDamageEntry(std::string& list, std::string_view entryStart, float value,
                       bool firstEntry);

// The fuel column's texts without their separator: none, full, or a fraction with 5 decimals.
inline constexpr std::string_view kNoFuelText = "0.0";
inline constexpr std::string_view kFullFuelText = "1.0";
void AppendFuelFraction(std::string& out, float fraction);

// The instance that every row names (its third column), as the row writes it and as the number
// the database stores: the world's UIDs of this instance are the ones a new row must not meet.
inline constexpr std::string_view kRowInstanceText = "11";
inline constexpr int64_t kRowInstanceId = [] {
  int64_t value = 0;
  for (const char digit : kRowInstanceText) value = value * 10 + (digit - '0');
  return value;
}();

// What a row holds, each column as its builder made it.
struct VehicleRowColumns {
  int64_t objectId = 0;
  std::string_view objectUid;        // the bare digits
  std::string_view quotedClassName;  // single quotes already doubled
  std::string_view timeStamp;        // as TimeStampColumn makes it; written twice
  std::string_view placement;        // as AppendPlacementColumn makes it
  std::string_view damage;           // as the damage list is made, or kEmptyListColumn
  std::string_view fuel;             // kNoFuelText, kFullFuelText or AppendFuelFraction's text
  bool endsStatement = false;        // the last row of its statement
};
// Replaces `row` with the row's text.
void WriteVehicleRow(std::string& row, const VehicleRowColumns& columns);

}  // namespace tavrine
