#pragma once

#include <vector>

#include "map/plan_marks.h"
#include "placement/placement_settings.h"
#include "placement/spot_pool.h"

namespace tavrine {

// The zones and the spots (taken or not) as the map picture shows them.
std::vector<ZoneMark> ZoneMarksOf(const PlacementSettings& settings);
std::vector<SpotMark> SpotMarksOf(const SpotPool& spots);

}  // namespace tavrine
