#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "placement/ground_mask.h"
#include "placement/placement_settings.h"
#include "placement/position_rule.h"
#include "placement/spacing_grid.h"

// A random fill tops out near this many vehicles per spacing squared of area: beyond it a build
// cannot be placed at that spacing.
inline constexpr double kMostVehiclesPerSpacingSquared = 0.7;
// Draws a vehicle gets at least, and at most: more where its ground is a small part of the map
// range, so that a vehicle runs out of them only where the range is crowded.
inline constexpr int64_t kFewestTries = 1000;
inline constexpr int64_t kMostTries = 10'000'000;

// Where a build's vehicles may stand: on the ground of their TYPE in the ground mask (land, or
// water for the water TYPEs; never nowhere), and at least the minimum spacing from every vehicle
// placed before. Made from settings whose file names are already paths and the map bounds that
// the mask is stretched over; the mask is read by Prepare, once per build.
class PlacementPlan final : public PositionRule {
 public:
  PlacementPlan(PlacementSettings settings, const MapRange& mapBounds);

  bool Prepare(const MapRange& range, int32_t vehicleCount, const TypeDistribution& distribution,
               const VehicleSpecData& specData, const Sink& appendMessage) override;
  // The ground alone: the spacing is judged once, on the position as written.
  bool MayPlace(float x, float y, int32_t typeIndex) const override;
  bool Place(double x, double y, int32_t typeIndex) override;
  int64_t TriesFor(int32_t typeIndex) const override;
  std::string NoPlaceText(std::string_view className, int32_t typeIndex) const override;

  // The mask that Prepare read; null before, without a mask, or when it could not be read.
  const GroundMask* Mask() const { return mask_.get(); }

 private:
  // What the vehicles of one ground need of the map range: how many (by the distribution's
  // weights) and which class and TYPE come first.
  struct GroundNeed {
    int64_t weight = 0;
    std::string firstClass;
    std::string firstType;
  };

  bool ReadMask(const Sink& appendMessage);
  bool ResolveWaterTypes(const VehicleSpecData& specData, const Sink& appendMessage);
  Ground GroundOf(int32_t typeIndex) const;
  std::string TypeName(int32_t typeIndex) const;
  bool CheckNeeds(const MapRange& range, int32_t vehicleCount, const TypeDistribution& distribution,
                  const VehicleSpecData& specData, const GroundShares& shares,
                  const Sink& appendMessage);

  PlacementSettings settings_;
  MapRange mapBounds_;
  std::unique_ptr<GroundMask> mask_;
  std::vector<bool> onWater_;  // by TYPE index
  std::vector<std::string> typeNames_;
  std::array<int64_t, kGroundKinds> tries_{kFewestTries, kFewestTries, kFewestTries};
  std::unique_ptr<SpacingGrid> grid_;
};
