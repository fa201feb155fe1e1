/*
 * Resolves the settings' TYPE names into tables by index, so that later questions about a TYPE
 * need no search by name. Resolve fills the tables in steps that build on each other: water TYPEs
 * give the ground, the ground is checked against the zones, and both decide the allowed regions. A
 * step that meets a bad name sends one message and ends the whole resolution. The lookups then
 * read the finished tables, with slot 0 standing in for a class without a TYPE.
 */
#include "placement/type_places.h"

#include <algorithm>

#include "placement/as_index.h"
#include "placement/placement_messages.h"
#include "placement/placement_text.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace PlacementMessage;

std::size_t Slot(Ground ground) {
  return static_cast<std::size_t>(ground);
}

}  // namespace

std::optional<TypePlaces> TypePlaces::Resolve(const PlacementSettings& settings,
                                              const GroundMask* mask,
                                              const VehicleSpecData& specData,
                                              const PlacementSink& appendMessage) {
  TypePlaces places;
  for (const VehicleType& type : specData.Types()) places.typeNames_.push_back(type.name);
  for (const ZoneSetting& zone : settings.zones) places.zoneNames_.push_back(zone.name);
  // Without a mask ResolveWaterTypes does not run, so these stay false and GroundOf gives land for
  // every TYPE.
  places.onWater_.assign(places.typeNames_.size(), false);
  // One slot more than there are TYPEs; slot 0 gets no zones, as ResolveZones adds them only for
  // TYPEs it found.
  places.zonesOf_.assign(places.typeNames_.size() + 1, {});
  // The water TYPEs must come first: ResolveZones compares each zone's ground with GroundOf, which
  // would still say land for a boat. The || stops at the first failure, so only one message goes
  // out.
  if (mask != nullptr && (!places.ResolveWaterTypes(settings, specData, appendMessage) ||
                          !places.ResolveZones(settings, specData, appendMessage))) {
    return std::nullopt;
  }
  if (!places.ResolveTypeLimits(settings, specData, appendMessage)) return std::nullopt;
  places.ResolveAllowedRegions(settings, mask);
  return places;
}

// A name that no TYPE has is refused rather than ignored: a misspelt TYPE would put its boats on
// land without a word.
bool TypePlaces::ResolveWaterTypes(const PlacementSettings& settings,
                                   const VehicleSpecData& specData,
                                   const PlacementSink& appendMessage) {
  for (const std::string& name : settings.waterTypes) {
    const int32_t typeIndex = specData.FindTypeIndex(name);
    if (typeIndex < 0) {
      appendMessage(UnknownWaterType(name));
      return false;
    }
    onWater_[AsIndex(typeIndex)] = true;
  }
  return true;
}

bool TypePlaces::ResolveZones(const PlacementSettings& settings, const VehicleSpecData& specData,
                              const PlacementSink& appendMessage) {
  for (std::size_t k = 0; k < settings.zones.size(); ++k) {
    const ZoneSetting& zone = settings.zones[k];
    for (const std::string& name : zone.types) {
      const int32_t typeIndex = specData.FindTypeIndex(name);
      if (typeIndex < 0) {
        appendMessage(ZoneUnknownType(zone.name, name));
        return false;
      }
      // A TYPE stands on one ground only, so a zone of the other ground is refused here.
      if (GroundOf(typeIndex) != zone.ground) {
        appendMessage(ZoneGroundMismatch(zone.name, zone.ground, name, GroundOf(typeIndex)));
        return false;
      }
      std::vector<int32_t>& zones = zonesOf_[SlotOf(typeIndex)];
      // A zone that names a TYPE twice is listed once. Zones are visited in order, so each list
      // stays sorted by zone index.
      if (std::find(zones.begin(), zones.end(), static_cast<int32_t>(k)) == zones.end()) {
        zones.push_back(static_cast<int32_t>(k));
      }
    }
  }
  return true;
}

bool TypePlaces::ResolveTypeLimits(const PlacementSettings& settings,
                                   const VehicleSpecData& specData,
                                   const PlacementSink& appendMessage) {
  // Starts with no limit anywhere, since a limit of 0 is a real one: no vehicles of that TYPE.
  typeLimits_.assign(typeNames_.size(), -1);
  for (const TypeLimit& limit : settings.typeLimits) {
    const int32_t typeIndex = specData.FindTypeIndex(limit.type);
    if (typeIndex < 0) {
      appendMessage(UnknownLimitType(limit.type));
      return false;
    }
    // When a TYPE is listed twice the later entry wins: 5 and then 3 leaves 3.
    typeLimits_[AsIndex(typeIndex)] = limit.most;
  }
  return true;
}

// Runs last, as it reads the grounds and zones that the steps before it settled.
void TypePlaces::ResolveAllowedRegions(const PlacementSettings& settings, const GroundMask* mask) {
  hasMask_ = mask != nullptr;
  regions_ = mask != nullptr ? mask->Regions() : kGroundKinds;
  // One flat table, row after row by slot: with 5 regions, slot 2 takes bytes 10 to 14. It starts
  // at 0, so a region is forbidden until a line below allows it.
  allowed_.assign(zonesOf_.size() * AsIndex(regions_), 0);
  for (std::size_t slot = 0; slot < zonesOf_.size(); ++slot) {
    // Slot 0 becomes -1, which GroundOf answers with land.
    const int32_t typeIndex = static_cast<int32_t>(slot) - 1;
    const Ground ground = GroundOf(typeIndex);
    const std::vector<int32_t>& zones = zonesOf_[slot];
    uint8_t* allowed = &allowed_[slot * AsIndex(regions_)];
    // A TYPE that zones name is confined to them: its ground outside the zones stays 0, and so do
    // zones that do not name it.
    if (!zones.empty()) {
      for (const int32_t k : zones) allowed[kFirstZoneRegion + AsIndex(k)] = 1;
      continue;
    }
    allowed[Slot(ground)] = 1;
    for (std::size_t k = 0; k < settings.zones.size(); ++k) {
      const ZoneSetting& zone = settings.zones[k];
      // Other TYPEs may also enter a zone of their ground, unless it is reserved for those it
      // names.
      if (!zone.reserved && zone.ground == ground) allowed[kFirstZoneRegion + k] = 1;
    }
  }
}

// A class without a TYPE (which a completed SELECT never leaves) goes on land.
Ground TypePlaces::GroundOf(int32_t typeIndex) const {
  // The index is tested before it is used, so -1 or one past the table gives land instead of a
  // read outside it.
  const bool onWater =
      typeIndex >= 0 && AsIndex(typeIndex) < onWater_.size() && onWater_[AsIndex(typeIndex)];
  return onWater ? Ground::kWater : Ground::kLand;
}

std::string TypePlaces::TypeName(int32_t typeIndex) const {
  if (typeIndex < 0 || AsIndex(typeIndex) >= typeNames_.size()) {
    return std::string(kNoTypeName);
  }
  return typeNames_[AsIndex(typeIndex)];
}

std::string TypePlaces::PlaceName(int32_t typeIndex) const {
  // SlotOf sends an unknown index to slot 0, whose list is empty, so such a class is named by its
  // ground.
  const std::vector<int32_t>& zones = zonesOf_[SlotOf(typeIndex)];
  if (zones.empty()) return GroundName(GroundOf(typeIndex));
  std::vector<std::string> names;
  for (const int32_t k : zones) names.push_back(zoneNames_[AsIndex(k)]);
  return ZonePlace(names);
}

std::string TypePlaces::AllowedOf(std::size_t slot) const {
  if (!hasMask_) return {};
  const auto* first = &allowed_[slot * AsIndex(regions_)];
  // The bytes are the values 0 and 1, not text. The string may hold zeros inside, so its length
  // has to come from size(), not from a search for the ending zero.
  return std::string(first, first + regions_);
}

GroundShares PlanParts::SharesWithin(const MapRange& range) const {
  if (mask != nullptr) return mask->SharesWithin(range);
  GroundShares shares;
  // A single land pixel stands for the whole range: 1 of 1 makes land's share all of it, whatever
  // the range's size.
  shares.pixels[Slot(Ground::kLand)] = 1;
  return shares;
}

std::vector<bool> TypesInUse(const TypeDistribution& distribution, const VehicleSpecData& specData,
                             std::size_t typeCount) {
  std::vector<bool> used(typeCount, false);
  for (const DistributionEntry& entry : distribution.entries) {
    // Several classes can share a TYPE and set the same flag again; a class without one is passed
    // over. `typeCount` must cover the indices that the spec data gives.
    const int32_t typeIndex = specData.FindVehicleTypeIndex(entry.className);
    if (typeIndex >= 0) used[AsIndex(typeIndex)] = true;
  }
  return used;
}

}  // namespace tavrine
