#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "map/vehicle_placement.h"
#include "picture/map_transform.h"
#include "picture/placement_collector.h"

namespace tavrine {

// How close to a mark's centre, in pixels, the pointer must be to be over it.
inline constexpr double kHitRadius = 6.0;

// The mark nearest to a picture pixel within kHitRadius, among the marks that the plot area
// shows; none in the density view, which has no marks.
std::optional<VehiclePlacement> MarkAt(const PlacementCollector& collector,
                                       const MapTransform& transform, ScreenPoint point);

struct DensityCellHit {
  uint32_t count = 0;
  MapRange cell;
};

// The density cell under a picture pixel, when the density view is shown and the pixel is over
// the grid inside the plot area.
std::optional<DensityCellHit> DensityCellAt(const PlacementCollector& collector,
                                            const MapTransform& transform, ScreenPoint point);

// "Class, object ID 17, at 310.50, 45.37, direction 187" for the hover of a mark.
std::string DescribeMark(const PlacementCollector& collector, const VehiclePlacement& mark);
// "12 vehicles in 1200.00..1260.00, 300.00..360.00" for the hover of a density cell.
std::string DescribeCell(const DensityCellHit& hit);

// What the pointer resting on a picture pixel is told: the mark there, else the density cell
// there; empty over neither.
std::string DescribeAt(const PlacementCollector& collector, const MapTransform& transform,
                       ScreenPoint point);

}  // namespace tavrine
