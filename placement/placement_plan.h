#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/plan_marks.h"
#include "placement/ground_mask.h"
#include "placement/placement_settings.h"
#include "placement/position_rule.h"
#include "placement/spacing_grid.h"

namespace tavrine {

// A random fill tops out near this many vehicles per spacing squared of area: beyond it a build
// cannot be placed at that spacing.
inline constexpr double kMostVehiclesPerSpacingSquared = 0.7;
// Draws a vehicle gets at least, and at most: more where its ground is a small part of the map
// range, so that a vehicle runs out of them only where the range is crowded.
inline constexpr int64_t kFewestTries = 1000;
inline constexpr int64_t kMostTries = 10'000'000;

// Where a build's vehicles may stand: on the ground of their TYPE in the ground mask (land, or
// water for the water TYPEs; never nowhere), within the zones that name their TYPE or else
// outside the reserved zones, on fixed spots for the TYPEs of the spots file, and at least the
// minimum spacing from every vehicle placed before and every spot. It also holds how many of each
// may be drawn. Made from settings whose file names are already paths and the map bounds that
// the mask is stretched over; the mask and the spots are read by Prepare, once per build.
class PlacementPlan final : public PositionRule {
 public:
  PlacementPlan(PlacementSettings settings, const MapRange& mapBounds);

  bool Prepare(const MapRange& range, int32_t vehicleCount, const TypeDistribution& distribution,
               const VehicleSpecData& specData, const Sink& appendMessage) override;
  // The ground alone: the spacing is judged once, on the position as written.
  bool MayPlace(float x, float y, int32_t typeIndex) const override;
  bool Place(double x, double y, int32_t typeIndex) override;
  int64_t TriesFor(int32_t typeIndex) const override;
  Message NoPlaceMessage(std::string_view className, int32_t typeIndex) const override;
  MapRange DrawRangeFor(int32_t typeIndex, const MapRange& range) const override;
  bool LimitsDraws() const override { return settings_.LimitsDraws(); }
  std::vector<int64_t> TypeLimits() const override { return typeLimits_; }
  bool CountsAreLimits() const override { return settings_.countsAreLimits; }
  int32_t FreeSpots(int32_t typeIndex) const override;
  int64_t FreeSpotsInAll() const override;
  const SpawnSpot& TakeSpot(int32_t typeIndex, float draw) override;

  // The mask that Prepare read; null before, without a mask, or when it could not be read.
  const GroundMask* Mask() const { return mask_.get(); }
  // The spots that Prepare found in the map range, in file order.
  const std::vector<SpawnSpot>& Spots() const { return spots_; }
  // Whether a vehicle took spot `spot` (an index into Spots()).
  bool SpotTaken(std::size_t spot) const { return spotTaken_[spot]; }
  // The zones as the mask paints them, in the settings' order.
  std::vector<ZoneColour> ZoneColours() const;
  // The zones and the spots (taken or not) as the map picture shows them.
  std::vector<ZoneMark> ZoneMarks() const;
  std::vector<SpotMark> SpotMarks() const;
  const PlacementSettings& Settings() const { return settings_; }

 private:
  // The vehicles that stand on one set of regions of the mask: how many (by the distribution's
  // weights), how many at most (by the limits; -1 for no end), and which class and TYPE come
  // first.
  struct PlaceNeed {
    std::string allowed;  // by region, as for allowed_
    int32_t order = 0;    // land, water, then the zoned ones
    std::string name;
    bool isGround = true;
    Ground ground = Ground::kLand;
    int64_t weight = 0;
    int64_t most = 0;
    std::string firstClass;
    std::string firstType;
  };

  bool ReadMask(const Sink& appendMessage);
  bool ResolveWaterTypes(const VehicleSpecData& specData, const Sink& appendMessage);
  bool ResolveZones(const VehicleSpecData& specData, const Sink& appendMessage);
  bool ResolveTypeLimits(const VehicleSpecData& specData, const Sink& appendMessage);
  bool ReadSpots(const MapRange& range, const VehicleSpecData& specData, const Sink& appendMessage);
  void ResolveAllowedRegions();
  void ReportPlan(const MapRange& range, const Sink& appendMessage) const;
  bool CheckZones(const MapRange& range, const std::vector<bool>& usedTypes,
                  const Sink& appendMessage) const;
  Ground GroundOf(int32_t typeIndex) const;
  std::size_t SlotOf(int32_t typeIndex) const;
  bool OnSpots(int32_t typeIndex) const;
  std::string TypeName(int32_t typeIndex) const;
  std::string PlaceName(int32_t typeIndex) const;
  std::string AllowedOf(std::size_t slot) const;
  bool CheckNeeds(const MapRange& range, int32_t vehicleCount, const TypeDistribution& distribution,
                  const VehicleSpecData& specData, const Sink& appendMessage);
  void ReserveSpots(const std::vector<bool>& usedTypes);
  void ResolveDrawRanges(const MapRange& range);

  PlacementSettings settings_;
  MapRange mapBounds_;
  std::unique_ptr<GroundMask> mask_;
  std::vector<bool> onWater_;  // by TYPE index
  std::vector<std::string> typeNames_;
  // By slot (0 for a class without a TYPE, TYPE index + 1 for the others): the zones that name
  // the TYPE, the regions of the mask it may stand on (regions_ bytes each), and its tries.
  std::vector<std::vector<int32_t>> zonesOf_;
  int32_t regions_ = kGroundKinds;
  std::vector<uint8_t> allowed_;
  std::vector<int64_t> tries_;
  std::vector<std::optional<MapRange>> drawRanges_;  // by slot: for the TYPEs zones name
  std::vector<int64_t> typeLimits_;                  // by TYPE index, -1 for none
  std::vector<SpawnSpot> spots_;
  int64_t spotsInFile_ = 0;
  std::vector<bool> spotTaken_;
  std::vector<bool> onSpots_;                    // by TYPE index
  std::vector<std::vector<int32_t>> freeSpots_;  // by TYPE index: spots not yet taken
  std::vector<std::vector<int32_t>> spotSlots_;  // by spot, as its types: where it stands in those
  std::unique_ptr<SpacingGrid> grid_;
};

}  // namespace tavrine
