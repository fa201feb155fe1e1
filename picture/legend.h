#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/mark_style.h"
#include "picture/placement_collector.h"

namespace tavrine {

struct LegendEntry {
  std::string label;
  int64_t count = 0;
  MarkStyle style;
};

// One entry per TYPE in the spec file's order (bikes marked as such), then one for the vehicles
// without a TYPE when there are any. The counts add up to the collector's count.
std::vector<LegendEntry> LegendEntries(const PlacementCollector& collector);

}  // namespace tavrine
