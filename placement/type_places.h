#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/message.h"
#include "map/map_range.h"
#include "placement/ground_mask.h"
#include "placement/placement_settings.h"
#include "placement/spot_pool.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

using PlacementSink = std::function<void(const Message& message)>;

// Where the vehicles of each TYPE may stand, as the settings say once the mask is read: on land
// or water, in the zones that name the TYPE or else outside the reserved zones, and how many of
// them at most. Kept by slot: 0 for a class without a TYPE (it goes on land), TYPE index + 1
// for the others.
class TypePlaces {
 public:
  // Resolves the settings against the spec data and the mask (null without one: then every TYPE
  // stands on land and no zone is read). Empty, with the line that says why, when a setting names
  // a TYPE that the spec data does not hold or puts a TYPE in a zone of the other ground.
  static std::optional<TypePlaces> Resolve(const PlacementSettings& settings,
                                           const GroundMask* mask, const VehicleSpecData& specData,
                                           const PlacementSink& appendMessage);

  std::size_t Slots() const { return zonesOf_.size(); }
  std::size_t SlotOf(int32_t typeIndex) const {
    const auto type = static_cast<std::size_t>(typeIndex);
    return typeIndex < 0 || type >= typeNames_.size() ? 0 : type + 1;
  }
  Ground GroundOf(int32_t typeIndex) const;
  // The zones (indices of the settings' zones) that name the TYPE of the slot, in that order.
  const std::vector<int32_t>& ZonesOf(std::size_t slot) const { return zonesOf_[slot]; }
  // Whether the TYPE of the slot may stand on `region` of the mask.
  bool Allows(std::size_t slot, Region region) const {
    return allowed_[slot * static_cast<std::size_t>(regions_) + region] != 0;
  }
  // The regions of the mask that the slot may stand on, one byte each; empty without a mask.
  std::string AllowedOf(std::size_t slot) const;
  int32_t Regions() const { return regions_; }
  // The TYPE's name, or the name that the messages give a class without a TYPE.
  std::string TypeName(int32_t typeIndex) const;
  // Where the TYPE stands, as the messages name it: its ground, or its zones.
  std::string PlaceName(int32_t typeIndex) const;
  // The most vehicles of each TYPE, by TYPE index; -1 where there is no limit.
  const std::vector<int64_t>& TypeLimits() const { return typeLimits_; }

 private:
  bool ResolveWaterTypes(const PlacementSettings& settings, const VehicleSpecData& specData,
                         const PlacementSink& appendMessage);
  bool ResolveZones(const PlacementSettings& settings, const VehicleSpecData& specData,
                    const PlacementSink& appendMessage);
  bool ResolveTypeLimits(const PlacementSettings& settings, const VehicleSpecData& specData,
                         const PlacementSink& appendMessage);
  void ResolveAllowedRegions(const PlacementSettings& settings, const GroundMask* mask);

  std::vector<std::string> typeNames_;
  std::vector<std::string> zoneNames_;
  std::vector<bool> onWater_;  // by TYPE index
  std::vector<std::vector<int32_t>> zonesOf_;
  bool hasMask_ = false;
  int32_t regions_ = kGroundKinds;
  std::vector<uint8_t> allowed_;     // by slot, regions_ bytes each
  std::vector<int64_t> typeLimits_;  // by TYPE index, -1 for none
};

// What a plan has read and resolved for a build, as the units that check it and report it read
// it.
struct PlanParts {
  const PlacementSettings& settings;
  const GroundMask* mask;  // null without a mask
  const TypePlaces& places;
  const SpotPool& spots;

  // The shares of `range` that each ground takes: all of it land without a mask.
  GroundShares SharesWithin(const MapRange& range) const;
};

// Which TYPEs some class of the distribution has, by TYPE index of spec data of `typeCount` TYPEs.
std::vector<bool> TypesInUse(const TypeDistribution& distribution, const VehicleSpecData& specData,
                             std::size_t typeCount);

}  // namespace tavrine
