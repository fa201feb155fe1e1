#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "map/map_point.h"
#include "world/sql_row_scanner.h"

namespace tavrine {

// The values of a world row that the build needs, counting from 0 in the order Tavrine writes
// them (data/world_objects.sql): object ID, object UID, instance, class name, ..., position.
namespace world_columns {
inline constexpr std::size_t kObjectId = 0;
inline constexpr std::size_t kObjectUid = 1;
inline constexpr std::size_t kInstance = 2;
inline constexpr std::size_t kClassName = 3;
inline constexpr std::size_t kPosition = 7;
// Fewer values than this make no world row.
inline constexpr std::size_t kLeastValues = 8;
// The values the scanner decodes.
inline constexpr uint32_t kDecoded = (1u << kObjectId) | (1u << kObjectUid) | (1u << kInstance) |
                                     (1u << kClassName) | (1u << kPosition);
}  // namespace world_columns

// One object of the world as the build sees it.
struct WorldObject {
  int64_t id = 0;
  // The UID as the number the database stores (written unquoted, leading zeros do not count);
  // none when it is no number of decimal digits within 64 bits, which no drawn UID can equal.
  std::optional<uint64_t> uid;
  // None when the instance is no whole number.
  std::optional<int64_t> instance;
  // The class name (its first SqlValue::kMostKept bytes); for a NULL, empty. Points into the
  // row it was read from.
  std::string_view className;
  // Where it stands, in map units.
  float x = 0.0f;
  float y = 0.0f;
};

// The object that `row` holds, into `object`; empty, or the reason (a text of world_messages)
// that the row is not one.
std::string_view ReadWorldObject(const ScannedRow& row, WorldObject& object);

// A whole number, blanks around it allowed; none for anything else, or beyond 64 bits.
std::optional<int64_t> ReadWholeNumber(std::string_view text);

// The point of a position "[direction,[x,y,z]]" (blanks between its parts allowed), with every
// part a decimal number and x and y within single precision; none for anything else.
std::optional<MapPoint> ReadPosition(std::string_view text);

}  // namespace tavrine
