#pragma once

#include "map/map_range.h"
#include "placement/type_places.h"

namespace tavrine {

// The lines that say, before the first row, what a plan gives within `range`: the ground's
// shares and the spacing, then each zone's share, the limits and the spots, each where the
// settings name some.
void ReportPlan(const PlanParts& plan, const MapRange& range, const PlacementSink& appendMessage);

}  // namespace tavrine
