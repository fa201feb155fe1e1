#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "config/message.h"
#include "map/map_point.h"
#include "map/map_range.h"
#include "placement/ground_mask.h"
#include "placement/placement_settings.h"
#include "placement/spacing_grid.h"
#include "placement/spot_pool.h"
#include "placement/type_places.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

// Draws a vehicle gets at least, and at most: more where its ground is a small part of the map
// range, so that a vehicle runs out of them only where the range is crowded.
inline constexpr int64_t kFewestTries = 1000;
inline constexpr int64_t kMostTries = 10'000'000;

// Where a build's vehicles may stand, beyond the map range: on the ground of their TYPE in the
// ground mask (land, or water for the water TYPEs; never nowhere), within the zones that name
// their TYPE or else outside the reserved zones, on fixed spots for the TYPEs of the spots file,
// and at least the minimum spacing from every vehicle placed before and every spot. Build SQL
// draws a row's position again, from the same random stream, while the plan refuses it, up to
// the plan's number of tries. It also holds how many of each may be drawn. Made from settings
// whose file names are already paths and the map bounds that the mask is stretched over; the
// mask and the spots are read by Prepare, once per build.
class PlacementPlan {
 public:
  using Sink = PlacementSink;

  PlacementPlan(PlacementSettings settings, const MapRange& mapBounds);

  // The objects that stand in the world before the build, which outlive it: with a spacing, no
  // vehicle stands within it of one of them, and a spot within it of one is taken already.
  void KeepApartFrom(std::span<const MapPoint> standing) { standing_ = standing; }

  // Once, before the first row: says what the plan gives, and whether `vehicleCount` vehicles
  // of the distribution can be placed within `range` at all. False, with the lines that say
  // why, when they cannot: the build then stops before its first row. A second Prepare starts
  // anew, with no vehicle placed and every spot free.
  bool Prepare(const MapRange& range, int32_t vehicleCount, const TypeDistribution& distribution,
               const VehicleSpecData& specData, const Sink& appendMessage);

  // The questions below are asked after Prepare.
  // A first look at a drawn position, before the row's text of it is made: false when the plan
  // refuses the ground there. The text can move it by rounding only, so a position refused here
  // is drawn again without the cost of making its text; the spacing is judged once, by Place, on
  // the position as written.
  bool MayPlace(float x, float y, int32_t typeIndex) const {
    if (mask_ && !places_->Allows(places_->SlotOf(typeIndex), mask_->RegionAt(x, y))) {
      return false;
    }
    if (grid_) grid_->Prefetch(x, y);
    return true;
  }
  // True when a vehicle of TYPE `typeIndex` may stand at (x, y), the position as the row writes
  // it; the plan then counts that vehicle as standing there.
  bool Place(double x, double y, int32_t typeIndex);
  // How many draws a vehicle of TYPE `typeIndex` gets before the build gives up.
  int64_t TriesFor(int32_t typeIndex) const { return tries_[places_->SlotOf(typeIndex)]; }
  // The line that says why a vehicle of class `className` found no place in its tries.
  Message NoPlaceMessage(std::string_view className, int32_t typeIndex) const;
  // The part of `range` that the positions of a TYPE are drawn in: all of it, or for a TYPE that
  // stands only in zones the rectangle around their pixels, so that a small zone does not cost a
  // draw over the whole range for each try.
  MapRange DrawRangeFor(int32_t typeIndex, const MapRange& range) const;

  // Whether some class may run out (a TYPE limit, the counts as limits, fixed spots): Build SQL
  // then draws each class among those still open.
  bool LimitsDraws() const { return settings_.LimitsDraws(); }
  // The most vehicles of each TYPE, by TYPE index; -1 where there is no limit.
  const std::vector<int64_t>& TypeLimits() const { return places_->TypeLimits(); }
  // True when each class may be drawn at most its count of the distribution.
  bool CountsAreLimits() const { return settings_.countsAreLimits; }
  // The fixed spots of the build within the range; a vehicle that stands on one takes it here.
  SpotPool& Spots() { return spots_; }
  const SpotPool& Spots() const { return spots_; }

  // The mask that Prepare read; null before, without a mask, or when it could not be read.
  const GroundMask* Mask() const { return mask_.get(); }
  const PlacementSettings& Settings() const { return settings_; }

 private:
  bool ReadMask(const Sink& appendMessage);
  bool ReadSpots(const MapRange& range, const VehicleSpecData& specData, const Sink& appendMessage);
  void ResolveDrawRanges(const MapRange& range);
  void ResolveTries(const MapRange& range);
  void KeepApartFromStanding(const MapRange& range, int32_t vehicleCount);
  void ReserveSpots(const std::vector<bool>& usedTypes);

  PlacementSettings settings_;
  MapRange mapBounds_;
  std::unique_ptr<GroundMask> mask_;
  std::optional<TypePlaces> places_;
  SpotPool spots_;
  std::vector<int64_t> tries_;                       // by slot of places_
  std::vector<std::optional<MapRange>> drawRanges_;  // by slot: for the TYPEs zones name
  std::unique_ptr<SpacingGrid> grid_;
  std::span<const MapPoint> standing_;
};

}  // namespace tavrine
