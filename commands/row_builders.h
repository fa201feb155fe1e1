#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "map/map_range.h"
#include "map/vehicle_placement.h"
#include "vehicles/sql_row_text.h"

namespace tavrine {

class RunRandom;

// `digits` decimal digits, one draw each with the command state (none for a count of 0 or less).
std::string MakeObjectUid(int32_t digits, RunRandom& random);
// The placement column "'[direction,[x,y,0.0]]', ": three draws, in the order direction, x, y.
std::string MakePlacement(const MapRange& range, RunRandom& random);
// The object UID digits appended to a row under construction, without a string of their own.
void AppendObjectUid(std::string& out, int32_t digits, RunRandom& random);
// The same three draws as numbers: direction, x and y of the result are set, the rest is left as
// it is constructed. AppendPlacementText writes them as MakePlacement does.
VehiclePlacement DrawPlacement(const MapRange& range, RunRandom& random);
// The first of those draws alone: a direction of 0 to 359.
int32_t DrawDirection(RunRandom& random);
// The last two of those draws: x, then y, into `placement`. A position is drawn again this way.
void DrawPosition(const MapRange& range, RunRandom& random, VehiclePlacement& placement);
// The placement column of a drawn placement, appended or on its own.
void AppendPlacementText(std::string& out, const VehiclePlacement& placement);
std::string PlacementText(const VehiclePlacement& placement);
// "'YYYY-MM-DD hh:mm:ss', " of the given local time ("'', " when there is none).
std::string MakeTimeStamp(const std::optional<std::tm>& localTime);

}  // namespace tavrine
