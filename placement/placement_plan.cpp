/*
 * Decides where a build's vehicles may stand and how often a position may be drawn for each.
 * Prepare builds that state in a fixed order, since each step reads earlier results: the mask, the
 * places of each TYPE, the spots, the capacity check, then draw ranges and tries. Results are kept
 * by slot, a number that places_ gives for a TYPE index. Afterwards a caller narrows its draws
 * with DrawRangeFor and offers each position to Place, which adds accepted ones to the spacing
 * grid that later calls are judged against.
 */
#include "placement/placement_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "map/png_reader.h"
#include "placement/as_index.h"
#include "placement/capacity_check.h"
#include "placement/placement_messages.h"
#include "placement/placement_text.h"
#include "placement/plan_report.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace PlacementMessage;

// The fewest tries over the share of the range that a vehicle may stand on.
int64_t TriesForShare(double share) {
  // A share of 0.3 gives ceil(1000 / 0.3) = 3334 tries; a share of 0 falls back to the lower
  // bound.
  const double tries = share > 0.0 ? std::ceil(static_cast<double>(kFewestTries) / share) : 0;
  // Clamping while still a double keeps the quotient of a tiny share from overflowing the cast:
  // 0.00001 asks for 100,000,000 tries and gets 10,000,000.
  return static_cast<int64_t>(std::clamp(tries, double{kFewestTries}, double{kMostTries}));
}

}  // namespace

PlacementPlan::PlacementPlan(PlacementSettings settings, const MapRange& mapBounds)
    : settings_(std::move(settings)), mapBounds_(mapBounds) {}

bool PlacementPlan::Prepare(const MapRange& range, int32_t vehicleCount,
                            const TypeDistribution& distribution, const VehicleSpecData& specData,
                            const Sink& appendMessage) {
  // The grid must be empty here because a later step takes a non-null grid_ to mean that this run
  // already put standing objects into it. standing_ is kept, so a second Prepare respects the same
  // objects.
  grid_.reset();
  mask_.reset();
  places_.reset();
  spots_ = SpotPool();
  if (!settings_.zones.empty() && settings_.maskFile.empty()) {
    appendMessage(ZoneNeedsMask(settings_.zones.front().name));
    return false;
  }
  if (!settings_.maskFile.empty() && !ReadMask(appendMessage)) return false;
  places_ = TypePlaces::Resolve(settings_, mask_.get(), specData, appendMessage);
  if (!places_ || !ReadSpots(range, specData, appendMessage)) return false;

  if (settings_.minSpacing > 0.0f) KeepApartFromStanding(range, vehicleCount);

  const PlanParts parts{settings_, mask_.get(), *places_, spots_};
  ReportPlan(parts, range, appendMessage);
  const std::vector<bool> usedTypes = TypesInUse(distribution, specData, specData.Types().size());
  if (!CheckCapacity(parts, range, vehicleCount, distribution, specData, usedTypes,
                     appendMessage)) {
    return false;
  }

  // Draw ranges come first: ResolveTries measures each slot's share within its own draw range.
  ResolveDrawRanges(range);
  ResolveTries(range);
  if (settings_.minSpacing > 0.0f) {
    // A grid made by KeepApartFromStanding already holds the standing objects; replacing it would
    // forget them.
    if (!grid_) {
      grid_ = std::make_unique<SpacingGrid>(
          range, settings_.minSpacing,
          int64_t{vehicleCount} + static_cast<int64_t>(spots_.Spots().size()));
    }
    ReserveSpots(usedTypes);
  }
  return true;
}

bool PlacementPlan::ReadMask(const Sink& appendMessage) {
  std::string errorText;
  const std::optional<RgbaImage> image = ReadPngFile(settings_.maskFile, errorText);
  if (!image) {
    appendMessage(CannotReadGroundMask(settings_.maskFile, errorText));
    return false;
  }
  // The mask is stretched over the whole map bounds, not the build's range. Zone colours go in
  // settings order, which ResolveDrawRanges relies on when it finds zone k at region
  // kFirstZoneRegion + k.
  mask_ = std::make_unique<GroundMask>(*image, mapBounds_, settings_.ZoneColours());
  return true;
}

bool PlacementPlan::ReadSpots(const MapRange& range, const VehicleSpecData& specData,
                              const Sink& appendMessage) {
  if (settings_.spotsFile.empty()) return true;
  Message error;
  std::optional<std::vector<SpawnSpot>> spots =
      ReadSpawnSpots(settings_.spotsFile, specData, mapBounds_, mask_.get(), error);
  if (!spots) {
    appendMessage(error);
    return false;
  }
  spots_ = SpotPool(std::move(*spots), range, specData.Types().size());
  return true;
}

// Each TYPE gets the fewest tries over the share of its draw range that it may stand on.
void PlacementPlan::ResolveTries(const MapRange& range) {
  // Without a mask the loop below does not run, and every slot keeps the fewest tries.
  tries_.assign(places_->Slots(), kFewestTries);
  for (std::size_t slot = 0; mask_ && slot < tries_.size(); ++slot) {
    // Measuring within the draw range keeps tries low for small zones: one that covers 1% of the
    // range but half of its own rectangle gets 2000 tries, not 100,000.
    const std::vector<int64_t> regionPixels =
        mask_->RegionPixelsWithin(drawRanges_[slot].value_or(range));
    int64_t pixels = 0;
    int64_t totalPixels = 0;
    for (int32_t region = 0; region < places_->Regions(); ++region) {
      totalPixels += regionPixels[AsIndex(region)];
      if (places_->Allows(slot, static_cast<Region>(region)))
        pixels += regionPixels[AsIndex(region)];
    }
    // With no pixels counted there is no share to divide, and the slot keeps its 1000 tries.
    if (totalPixels > 0) {
      tries_[slot] = TriesForShare(static_cast<double>(pixels) / static_cast<double>(totalPixels));
    }
  }
}

// The objects standing within the spacing of the range go into the grid before any vehicle,
// and the spots beside them are taken: the grid is made here, before the capacity check counts
// the free spots, when the world stands anywhere near the range.
void PlacementPlan::KeepApartFromStanding(const MapRange& range, int32_t vehicleCount) {
  const double spacing = settings_.minSpacing;
  // A box test, edges included: for a range of 0 to 100 and a spacing of 8 it accepts -8 to 108 on
  // each axis. Anything outside is farther than the spacing from every position in the range.
  const auto near = [&](const MapPoint& point) {
    return point.x >= range.xMin - spacing && point.x <= range.xMax + spacing &&
           point.y >= range.yMin - spacing && point.y <= range.yMax + spacing;
  };
  const auto nearCount = std::count_if(standing_.begin(), standing_.end(), near);
  if (nearCount == 0) return;
  // The last argument is an upper bound on the points added: every vehicle, each near object and
  // all spots.
  grid_ = std::make_unique<SpacingGrid>(
      range, spacing,
      int64_t{vehicleCount} + nearCount + static_cast<int64_t>(spots_.Spots().size()));
  for (const MapPoint& point : standing_) {
    if (near(point)) grid_->Add(point.x, point.y);
  }
  const std::vector<SpawnSpot>& spots = spots_.Spots();
  for (std::size_t spot = 0; spot < spots.size(); ++spot) {
    // Spots are judged at their two-decimal position. One taken here is skipped by ReserveSpots
    // later.
    if (!grid_->IsClear(AsWritten(spots[spot].x), AsWritten(spots[spot].y))) spots_.TakeSpot(spot);
  }
}

// Vehicles placed at random keep the spacing from every spot that a vehicle of the build may
// take: one taken later must not land beside a vehicle placed before it.
void PlacementPlan::ReserveSpots(const std::vector<bool>& usedTypes) {
  const std::vector<int64_t>& typeLimits = places_->TypeLimits();
  for (const SpawnSpot& spot : spots_.Spots()) {
    // A limit of -1 means no limit and so passes; only 0 rules a TYPE out. A spot whose TYPEs are
    // all unused or limited to 0 blocks no ground.
    const bool takeable = std::any_of(spot.types.begin(), spot.types.end(), [&](int32_t type) {
      return usedTypes[AsIndex(type)] && typeLimits[AsIndex(type)] != 0;
    });
    // The pointer difference is the spot's index, which holds only while the loop variable is a
    // reference into that same vector.
    if (!takeable || spots_.Taken(&spot - spots_.Spots().data())) continue;
    grid_->Add(AsWritten(spot.x), AsWritten(spot.y));
  }
}

// The rectangle of the range around the pixels of the zones of each zoned TYPE, widened by a
// pixel each way so that rounding never cuts a pixel of the zones off.
void PlacementPlan::ResolveDrawRanges(const MapRange& range) {
  // An empty entry makes DrawRangeFor return the whole range.
  drawRanges_.assign(places_->Slots(), std::nullopt);
  if (!mask_ || settings_.zones.empty()) return;
  const std::vector<std::optional<PixelBox>> boxes = mask_->RegionBoxesWithin(range);
  const double columnWidth =
      (static_cast<double>(mapBounds_.xMax) - mapBounds_.xMin) / mask_->Width();
  const double rowHeight =
      (static_cast<double>(mapBounds_.yMax) - mapBounds_.yMin) / mask_->Height();
  for (std::size_t slot = 0; slot < drawRanges_.size(); ++slot) {
    std::optional<PixelBox> box;
    for (const int32_t k : places_->ZonesOf(slot)) {
      const std::optional<PixelBox>& zone = boxes[kFirstZoneRegion + AsIndex(k)];
      if (!zone) continue;
      // The union also spans the gap between zones: columns 10 to 20 and 40 to 50 give 10 to 50.
      // Positions in the gap are still refused by the region check in Place.
      box = box ? PixelBox{std::min(box->firstColumn, zone->firstColumn),
                           std::max(box->lastColumn, zone->lastColumn),
                           std::min(box->firstRow, zone->firstRow),
                           std::max(box->lastRow, zone->lastRow)}
                : *zone;
    }
    if (!box) continue;
    MapRange drawn;
    // The +2 is one for the last column's far edge and one for the margin: with xMin 0 and columns
    // 10 wide, columns 3 to 5 cover 30 to 60 and are drawn from 20 to 70, then cut to the range.
    drawn.xMin = static_cast<float>(
        std::max<double>(range.xMin, mapBounds_.xMin + (box->firstColumn - 1) * columnWidth));
    drawn.xMax = static_cast<float>(
        std::min<double>(range.xMax, mapBounds_.xMin + (box->lastColumn + 2) * columnWidth));
    // Rows count downwards from yMax, so the first row sets the top: with yMax 1000 and rows 10
    // high, rows 2 to 4 give 990 down to 940.
    drawn.yMax = static_cast<float>(
        std::min<double>(range.yMax, mapBounds_.yMax - (box->firstRow - 1) * rowHeight));
    drawn.yMin = static_cast<float>(
        std::max<double>(range.yMin, mapBounds_.yMax - (box->lastRow + 2) * rowHeight));
    drawRanges_[slot] = drawn;
  }
}

MapRange PlacementPlan::DrawRangeFor(int32_t typeIndex, const MapRange& range) const {
  const std::size_t slot = places_->SlotOf(typeIndex);
  return slot < drawRanges_.size() && drawRanges_[slot] ? *drawRanges_[slot] : range;
}

bool PlacementPlan::Place(double x, double y, int32_t typeIndex) {
  // Ground is checked before spacing, and a refusal by either leaves the grid unchanged, so the
  // caller can simply draw again.
  if (mask_ && !places_->Allows(places_->SlotOf(typeIndex), mask_->RegionAt(x, y))) return false;
  if (!grid_) return true;
  if (!grid_->IsClear(x, y)) return false;
  grid_->Add(x, y);
  return true;
}

Message PlacementPlan::NoPlaceMessage(std::string_view className, int32_t typeIndex) const {
  const std::optional<std::string> place =
      mask_ ? std::optional<std::string>(places_->PlaceName(typeIndex)) : std::nullopt;
  return NoPlace(className, places_->TypeName(typeIndex), place,
                 grid_ ? settings_.minSpacing : 0.0f, TriesFor(typeIndex));
}

}  // namespace tavrine
