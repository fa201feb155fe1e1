#pragma once

#include <cstdint>
#include <vector>

#include "map/map_range.h"
#include "placement/type_places.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

// A random fill tops out near this many vehicles per spacing squared of area: beyond it a build
// cannot be placed at that spacing.
inline constexpr double kMostVehiclesPerSpacingSquared = 0.7;

// Whether `vehicleCount` vehicles of the distribution can stand within `range` at all: every zone
// that a TYPE in use (`usedTypes`, by TYPE index) stands only in takes some pixel of the range,
// and every place that some class needs is in the range and, at the spacing, holds the vehicles
// that go there, the count shared out by the distribution's weights and no more than the limits
// let through. Vehicles on spots stand where the operator put them and need no room. False, with
// the line that says why, when they cannot.
bool CheckCapacity(const PlanParts& plan, const MapRange& range, int32_t vehicleCount,
                   const TypeDistribution& distribution, const VehicleSpecData& specData,
                   const std::vector<bool>& usedTypes, const PlacementSink& appendMessage);

}  // namespace tavrine
