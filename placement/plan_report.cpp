/*
 * Sends the plan's summary to the sink in a fixed order: ground and spacing, zones, limits, spots.
 * The first line goes out with or without a mask; the others depend on the settings, and the zone
 * lines also need a mask, since their shares are counted from its pixels.
 */
#include "placement/plan_report.h"

#include <string>
#include <utility>
#include <vector>

#include "placement/placement_messages.h"

namespace tavrine {

using namespace PlacementMessage;

void ReportPlan(const PlanParts& plan, const MapRange& range, const PlacementSink& appendMessage) {
  const PlacementSettings& settings = plan.settings;
  appendMessage(
      plan.mask != nullptr
          ? GroundMaskShares(settings.maskFile, plan.mask->SharesWithin(range), settings.minSpacing)
          : NoGroundMask(settings.minSpacing));
  if (plan.mask != nullptr && !settings.zones.empty()) {
    // Holds one count per region; zone k of the settings is found at kFirstZoneRegion + k.
    const std::vector<int64_t> pixels = plan.mask->RegionPixelsWithin(range);
    int64_t total = 0;
    for (const int64_t count : pixels) total += count;
    for (std::size_t k = 0; k < settings.zones.size(); ++k) {
      const ZoneSetting& zone = settings.zones[k];
      // 250 of 1000 pixels give 0.25; a range that covers no pixels gives 0 instead of a division
      // by zero.
      const double share =
          total > 0 ? static_cast<double>(pixels[kFirstZoneRegion + k]) / static_cast<double>(total)
                    : 0.0;
      appendMessage(ZonePlan(zone.name, zone.ground, zone.reserved, share, zone.types));
    }
  }
  if (!settings.typeLimits.empty() || settings.countsAreLimits) {
    std::vector<std::pair<std::string, int64_t>> limits;
    for (const TypeLimit& limit : settings.typeLimits) limits.emplace_back(limit.type, limit.most);
    appendMessage(LimitsPlan(limits, settings.countsAreLimits));
  }
  if (!settings.spotsFile.empty()) {
    std::vector<std::pair<std::string, int64_t>> spotsOfType;
    // Slots() is one more than the number of TYPEs, as slot 0 is for classes without one: 5 slots
    // make this visit TYPE indices 0 to 3.
    for (std::size_t type = 0; type + 1 < plan.places.Slots(); ++type) {
      const auto typeIndex = static_cast<int32_t>(type);
      if (!plan.spots.OnSpots(typeIndex)) continue;
      spotsOfType.emplace_back(plan.places.TypeName(typeIndex), plan.spots.FreeFor(typeIndex));
    }
    appendMessage(SpotsPlan(settings.spotsFile, static_cast<int64_t>(plan.spots.Spots().size()),
                            plan.spots.InFile(), spotsOfType));
  }
}

}  // namespace tavrine
