/*
 * Judges by arithmetic on weights and mask pixels, without trying a single position, whether a
 * count of vehicles can stand in a range. CheckCapacity runs CheckZones and goes on to CheckNeeds
 * if that passes; both stop at their first failure, so one call appends at most one message.
 * PlaceNeeds gathers the TYPEs of the distribution into groups that may stand on the same regions,
 * and CheckNeeds holds the group's share of the vehicles against the area of those regions. TYPEs
 * on spots are left out of both checks, though their weights stay in the total.
 */
#include "placement/capacity_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "placement/as_index.h"
#include "placement/placement_messages.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace PlacementMessage;

// The vehicles that stand on one set of regions of the mask: how many (by the distribution's
// weights), how many at most (by the limits; -1 for no end), and which class and TYPE come
// first.
struct PlaceNeed {
  // One character per region, not zero where the group may stand. The whole string is the key by
  // which PlaceNeeds merges TYPEs.
  std::string allowed;  // by region, as TypePlaces::AllowedOf
  int32_t order = 0;    // land, water, then the zoned ones
  std::string name;
  bool isGround = true;
  Ground ground = Ground::kLand;
  int64_t weight = 0;
  // A sum over the group's TYPEs, hence the start at 0. One TYPE without a limit turns it to -1,
  // and it stays there.
  int64_t most = 0;
  std::string firstClass;
  std::string firstType;
};

// A zone that no pixel of the range takes leaves the TYPEs that stand only there without a place.
bool CheckZones(const PlanParts& plan, const MapRange& range, const VehicleSpecData& specData,
                const std::vector<bool>& usedTypes, const PlacementSink& appendMessage) {
  // Zone k of the settings is read as region kFirstZoneRegion + k below, so the mask must have
  // been built from the same zones in the same order.
  if (plan.mask == nullptr || plan.settings.zones.empty()) return true;
  const std::vector<int64_t> pixels = plan.mask->RegionPixelsWithin(range);
  for (std::size_t k = 0; k < plan.settings.zones.size(); ++k) {
    if (pixels[kFirstZoneRegion + k] > 0) continue;
    const ZoneSetting& zone = plan.settings.zones[k];
    for (const std::string& name : zone.types) {
      const int32_t typeIndex = specData.FindTypeIndex(name);
      // A zone without pixels does no harm by itself: it fails the check when it names a TYPE that
      // is in use and not placed on spots. The names must be known to specData by now, since the
      // index picks an element unchecked.
      if (!usedTypes[AsIndex(typeIndex)] || plan.spots.OnSpots(typeIndex)) continue;
      const GroundShares shares = plan.mask->SharesWithin(range);
      appendMessage(ZoneTakesNoPixel(zone.name, zone.colour, shares, name));
      return false;
    }
  }
  return true;
}

// The places that the classes of the distribution need, land first, then water, then the zones
// in the settings' order; with the sum of the weights of every class.
std::vector<PlaceNeed> PlaceNeeds(const PlanParts& plan, const TypeDistribution& distribution,
                                  const VehicleSpecData& specData, int64_t& totalWeight) {
  const TypePlaces& places = plan.places;
  std::vector<int64_t> typeWeight(places.Slots(), 0);
  std::vector<std::string> typeFirstClass(places.Slots());
  std::vector<std::size_t> slotOrder;
  totalWeight = 0;
  for (const DistributionEntry& entry : distribution.entries) {
    const int32_t typeIndex = specData.FindVehicleTypeIndex(entry.className);
    // A negative count weighs nothing, so it cannot lower the total.
    const int64_t weight = std::max(entry.count, int32_t{0});
    // Added before the spots are skipped, so that the others get their true share: with weight 6
    // on land and 4 on spots, 100 vehicles put 60 on land, not 100.
    totalWeight += weight;
    if (plan.spots.OnSpots(typeIndex)) continue;
    const std::size_t slot = places.SlotOf(typeIndex);
    // An empty name marks a slot not met yet; this keeps slotOrder free of repeats and in the
    // distribution's order.
    if (typeFirstClass[slot].empty()) {
      typeFirstClass[slot] = entry.className;
      slotOrder.push_back(slot);
    }
    typeWeight[slot] += weight;
  }

  std::vector<PlaceNeed> needs;
  for (const std::size_t slot : slotOrder) {
    // Slot 0 becomes index -1, which is no TYPE of the spec; the test for a limit below therefore
    // asks for an index of at least 0.
    const int32_t typeIndex = static_cast<int32_t>(slot) - 1;
    const std::string allowed = places.AllowedOf(slot);
    auto need = std::find_if(needs.begin(), needs.end(),
                             [&allowed](const PlaceNeed& n) { return n.allowed == allowed; });
    // TYPEs with the same regions compete for the same room and are summed. Groups whose regions
    // overlap only in part stay apart, and each is measured against the full area of its own
    // regions.
    if (need == needs.end()) {
      PlaceNeed& added = needs.emplace_back();
      added.allowed = allowed;
      added.ground = places.GroundOf(typeIndex);
      added.isGround = places.ZonesOf(slot).empty();
      // A group bound to zones sorts by its first one: zone 2 gets 3 + 2 = 5, behind land (1) and
      // water (2).
      added.order = added.isGround ? static_cast<int32_t>(added.ground)
                                   : kGroundKinds + places.ZonesOf(slot).front();
      added.name = places.PlaceName(typeIndex);
      added.firstClass = typeFirstClass[slot];
      added.firstType = places.TypeName(typeIndex);
      // Set anew because emplace_back may move the vector's elements, which leaves the old
      // iterator invalid.
      need = needs.end() - 1;
    }
    need->weight += typeWeight[slot];
    int64_t most = -1;
    if (typeIndex >= 0 && places.TypeLimits()[AsIndex(typeIndex)] >= 0) {
      most = places.TypeLimits()[AsIndex(typeIndex)];
    }
    // Where counts are limits, the smaller of the two holds: a TYPE limit of 5 with counts of 8
    // gives 5, and no TYPE limit with counts of 8 gives 8.
    if (plan.settings.countsAreLimits)
      most = most < 0 ? typeWeight[slot] : std::min(most, typeWeight[slot]);
    need->most = need->most < 0 || most < 0 ? -1 : need->most + most;
  }
  // Stable, so that groups of equal order keep the distribution's order and the message names the
  // same one each time.
  std::stable_sort(needs.begin(), needs.end(),
                   [](const PlaceNeed& a, const PlaceNeed& b) { return a.order < b.order; });
  return needs;
}

bool CheckNeeds(const PlanParts& plan, const MapRange& range, int32_t vehicleCount,
                const TypeDistribution& distribution, const VehicleSpecData& specData,
                const PlacementSink& appendMessage) {
  int64_t totalWeight = 0;
  const std::vector<PlaceNeed> needs = PlaceNeeds(plan, distribution, specData, totalWeight);
  // Nothing to place. This also keeps the division by totalWeight below from dividing by zero.
  if (totalWeight <= 0 || vehicleCount <= 0) return true;

  const GroundMask* mask = plan.mask;
  const GroundShares shares = plan.SharesWithin(range);
  const std::vector<int64_t> regionPixels =
      mask != nullptr ? mask->RegionPixelsWithin(range) : std::vector<int64_t>{};
  const double spacing = plan.settings.minSpacing;
  // A fill reaches half a spacing beyond the vehicles at the edges of the range.
  const double area = (static_cast<double>(range.xMax) - range.xMin + spacing) *
                      (static_cast<double>(range.yMax) - range.yMin + spacing);
  for (const PlaceNeed& need : needs) {
    // A group that gets no vehicles, by weight or by limit, may lack its ground without failing
    // the check.
    if (need.weight == 0 || need.most == 0) continue;
    double share = 1.0;
    if (mask != nullptr) {
      int64_t pixels = 0;
      for (int32_t region = 0; region < plan.places.Regions(); ++region) {
        if (need.allowed[AsIndex(region)] != 0) pixels += regionPixels[AsIndex(region)];
      }
      share = shares.Total() > 0 ? static_cast<double>(pixels) / static_cast<double>(shares.Total())
                                 : 0.0;
    }
    // Tested before the spacing, because a missing place is an error even when vehicles may stand
    // as close as they like.
    if (share <= 0.0) {
      appendMessage(NoGroundInRange(need.name, need.firstClass, need.firstType, shares));
      return false;
    }
    if (spacing <= 0.0) continue;
    // Rounded up for each group by itself, so the groups can add up to slightly more than
    // vehicleCount: 10 vehicles at weights 1 and 2 count as 4 and 7.
    auto vehicles = static_cast<int64_t>(
        std::ceil(static_cast<double>(vehicleCount) * static_cast<double>(need.weight) /
                  static_cast<double>(totalWeight)));
    if (need.most >= 0) vehicles = std::min(vehicles, need.most);
    // A range of 92 by 92 at spacing 8 has an area of 100 * 100 = 10000. With a share of 0.25 that
    // leaves 2500, and 0.7 * 2500 / 64 = 27.3 gives room for 27.
    const double groundArea = area * share;
    const double most =
        std::floor(kMostVehiclesPerSpacingSquared * groundArea / (spacing * spacing));
    if (static_cast<double>(vehicles) <= most) continue;
    const float minSpacing = plan.settings.minSpacing;
    appendMessage(mask != nullptr
                      ? TooManyForGround(need.name, vehicles, vehicleCount, need.firstClass,
                                         need.firstType, groundArea, most, minSpacing)
                      : TooManyForRange(vehicleCount, groundArea, most, minSpacing));
    return false;
  }
  return true;
}

}  // namespace

bool CheckCapacity(const PlanParts& plan, const MapRange& range, int32_t vehicleCount,
                   const TypeDistribution& distribution, const VehicleSpecData& specData,
                   const std::vector<bool>& usedTypes, const PlacementSink& appendMessage) {
  return CheckZones(plan, range, specData, usedTypes, appendMessage) &&
         CheckNeeds(plan, range, vehicleCount, distribution, specData, appendMessage);
}

}  // namespace tavrine
