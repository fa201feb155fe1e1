#include "placement/placement_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "map/png_reader.h"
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

// The share of the map range that a vehicle's ground takes without a mask: all of it.
GroundShares AllLand() {
  GroundShares shares;
  shares.pixels[Slot(Ground::kLand)] = 1;
  return shares;
}

std::size_t Index(int32_t index) {
  return static_cast<std::size_t>(index);
}

// The fewest tries over the share of the range that a vehicle may stand on.
int64_t TriesForShare(double share) {
  const double tries = share > 0.0 ? std::ceil(static_cast<double>(kFewestTries) / share) : 0;
  return static_cast<int64_t>(std::clamp(tries, double{kFewestTries}, double{kMostTries}));
}

}  // namespace

PlacementPlan::PlacementPlan(PlacementSettings settings, const MapRange& mapBounds)
    : settings_(std::move(settings)), mapBounds_(mapBounds) {}

bool PlacementPlan::Prepare(const MapRange& range, int32_t vehicleCount,
                            const TypeDistribution& distribution, const VehicleSpecData& specData,
                            const Sink& appendMessage) {
  typeNames_.clear();
  for (const VehicleType& type : specData.Types()) typeNames_.push_back(type.name);
  grid_.reset();
  mask_.reset();
  spots_.clear();
  spotTaken_.clear();
  onWater_.assign(typeNames_.size(), false);
  zonesOf_.assign(typeNames_.size() + 1, {});
  if (!settings_.zones.empty() && settings_.maskFile.empty()) {
    appendMessage(ZoneNeedsMask(settings_.zones.front().name));
    return false;
  }
  if (!settings_.maskFile.empty()) {
    if (!ReadMask(appendMessage) || !ResolveWaterTypes(specData, appendMessage) ||
        !ResolveZones(specData, appendMessage)) {
      return false;
    }
  }
  if (!ResolveTypeLimits(specData, appendMessage) || !ReadSpots(range, specData, appendMessage)) {
    return false;
  }
  ResolveAllowedRegions();

  const GroundShares shares = mask_ ? mask_->SharesWithin(range) : AllLand();
  appendMessage(mask_ ? GroundMaskShares(settings_.maskFile, shares, settings_.minSpacing)
                      : NoGroundMask(settings_.minSpacing));
  ReportPlan(range, appendMessage);

  std::vector<bool> usedTypes(typeNames_.size(), false);
  for (const DistributionEntry& entry : distribution.entries) {
    const int32_t typeIndex = specData.FindVehicleTypeIndex(entry.className);
    if (typeIndex >= 0) usedTypes[Index(typeIndex)] = true;
  }
  if (!CheckZones(range, usedTypes, appendMessage) ||
      !CheckNeeds(range, vehicleCount, distribution, specData, appendMessage)) {
    return false;
  }

  ResolveDrawRanges(range);
  tries_.assign(zonesOf_.size(), kFewestTries);
  for (std::size_t slot = 0; mask_ && slot < tries_.size(); ++slot) {
    const std::vector<int64_t> regionPixels =
        mask_->RegionPixelsWithin(drawRanges_[slot].value_or(range));
    int64_t pixels = 0;
    int64_t totalPixels = 0;
    for (int32_t region = 0; region < regions_; ++region) {
      totalPixels += regionPixels[Index(region)];
      if (allowed_[slot * Index(regions_) + Index(region)] != 0) {
        pixels += regionPixels[Index(region)];
      }
    }
    if (totalPixels > 0) {
      tries_[slot] = TriesForShare(static_cast<double>(pixels) / static_cast<double>(totalPixels));
    }
  }
  if (settings_.minSpacing > 0.0f) {
    grid_ = std::make_unique<SpacingGrid>(
        range, settings_.minSpacing, int64_t{vehicleCount} + static_cast<int64_t>(spots_.size()));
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
  mask_ = std::make_unique<GroundMask>(*image, mapBounds_, ZoneColours());
  return true;
}

std::vector<ZoneColour> PlacementPlan::ZoneColours() const {
  std::vector<ZoneColour> zones;
  for (const ZoneSetting& zone : settings_.zones) zones.push_back({zone.colour, zone.ground});
  return zones;
}

std::vector<ZoneMark> PlacementPlan::ZoneMarks() const {
  std::vector<ZoneMark> marks;
  for (const ZoneSetting& zone : settings_.zones) {
    marks.push_back({zone.name, zone.colour.red, zone.colour.green, zone.colour.blue});
  }
  return marks;
}

std::vector<SpotMark> PlacementPlan::SpotMarks() const {
  std::vector<SpotMark> marks;
  for (std::size_t i = 0; i < spots_.size(); ++i) {
    marks.push_back({spots_[i].x, spots_[i].y, spotTaken_[i]});
  }
  return marks;
}

// A name that no TYPE has is refused rather than ignored: a misspelt TYPE would put its boats on
// land without a word.
bool PlacementPlan::ResolveWaterTypes(const VehicleSpecData& specData, const Sink& appendMessage) {
  for (const std::string& name : settings_.waterTypes) {
    const int32_t typeIndex = specData.FindTypeIndex(name);
    if (typeIndex < 0) {
      appendMessage(UnknownWaterType(name));
      return false;
    }
    onWater_[Index(typeIndex)] = true;
  }
  return true;
}

bool PlacementPlan::ResolveZones(const VehicleSpecData& specData, const Sink& appendMessage) {
  for (std::size_t k = 0; k < settings_.zones.size(); ++k) {
    const ZoneSetting& zone = settings_.zones[k];
    for (const std::string& name : zone.types) {
      const int32_t typeIndex = specData.FindTypeIndex(name);
      if (typeIndex < 0) {
        appendMessage(ZoneUnknownType(zone.name, name));
        return false;
      }
      if (GroundOf(typeIndex) != zone.ground) {
        appendMessage(ZoneGroundMismatch(zone.name, zone.ground, name, GroundOf(typeIndex)));
        return false;
      }
      std::vector<int32_t>& zones = zonesOf_[SlotOf(typeIndex)];
      if (std::find(zones.begin(), zones.end(), static_cast<int32_t>(k)) == zones.end()) {
        zones.push_back(static_cast<int32_t>(k));
      }
    }
  }
  return true;
}

bool PlacementPlan::ResolveTypeLimits(const VehicleSpecData& specData, const Sink& appendMessage) {
  typeLimits_.assign(typeNames_.size(), -1);
  for (const TypeLimit& limit : settings_.typeLimits) {
    const int32_t typeIndex = specData.FindTypeIndex(limit.type);
    if (typeIndex < 0) {
      appendMessage(UnknownLimitType(limit.type));
      return false;
    }
    typeLimits_[Index(typeIndex)] = limit.most;
  }
  return true;
}

bool PlacementPlan::ReadSpots(const MapRange& range, const VehicleSpecData& specData,
                              const Sink& appendMessage) {
  onSpots_.assign(typeNames_.size(), false);
  freeSpots_.assign(typeNames_.size(), {});
  spotSlots_.clear();
  if (settings_.spotsFile.empty()) return true;
  Message error;
  std::optional<std::vector<SpawnSpot>> spots =
      ReadSpawnSpots(settings_.spotsFile, specData, mapBounds_, mask_.get(), error);
  if (!spots) {
    appendMessage(error);
    return false;
  }
  for (SpawnSpot& spot : *spots) {
    for (const int32_t type : spot.types) onSpots_[Index(type)] = true;
    if (spot.x < range.xMin || spot.x > range.xMax || spot.y < range.yMin || spot.y > range.yMax) {
      continue;
    }
    std::vector<int32_t>& slots = spotSlots_.emplace_back();
    for (const int32_t type : spot.types) {
      slots.push_back(static_cast<int32_t>(freeSpots_[Index(type)].size()));
      freeSpots_[Index(type)].push_back(static_cast<int32_t>(spots_.size()));
    }
    spots_.push_back(std::move(spot));
  }
  spotTaken_.assign(spots_.size(), false);
  // What the file holds beyond the range, for the plan's line.
  spotsInFile_ = static_cast<int64_t>(spots->size());
  return true;
}

void PlacementPlan::ResolveAllowedRegions() {
  regions_ = mask_ ? mask_->Regions() : kGroundKinds;
  allowed_.assign(zonesOf_.size() * Index(regions_), 0);
  for (std::size_t slot = 0; slot < zonesOf_.size(); ++slot) {
    const int32_t typeIndex = static_cast<int32_t>(slot) - 1;
    const Ground ground = GroundOf(typeIndex);
    const std::vector<int32_t>& zones = zonesOf_[slot];
    uint8_t* allowed = &allowed_[slot * Index(regions_)];
    if (!zones.empty()) {
      for (const int32_t k : zones) allowed[kFirstZoneRegion + Index(k)] = 1;
      continue;
    }
    allowed[Slot(ground)] = 1;
    for (std::size_t k = 0; k < settings_.zones.size(); ++k) {
      const ZoneSetting& zone = settings_.zones[k];
      if (!zone.reserved && zone.ground == ground) allowed[kFirstZoneRegion + k] = 1;
    }
  }
}

void PlacementPlan::ReportPlan(const MapRange& range, const Sink& appendMessage) const {
  if (mask_ && !settings_.zones.empty()) {
    const std::vector<int64_t> pixels = mask_->RegionPixelsWithin(range);
    int64_t total = 0;
    for (const int64_t count : pixels) total += count;
    for (std::size_t k = 0; k < settings_.zones.size(); ++k) {
      const ZoneSetting& zone = settings_.zones[k];
      const double share =
          total > 0 ? static_cast<double>(pixels[kFirstZoneRegion + k]) / static_cast<double>(total)
                    : 0.0;
      appendMessage(ZonePlan(zone.name, zone.ground, zone.reserved, share, zone.types));
    }
  }
  if (!settings_.typeLimits.empty() || settings_.countsAreLimits) {
    std::vector<std::pair<std::string, int64_t>> limits;
    for (const TypeLimit& limit : settings_.typeLimits) limits.emplace_back(limit.type, limit.most);
    appendMessage(LimitsPlan(limits, settings_.countsAreLimits));
  }
  if (!settings_.spotsFile.empty()) {
    std::vector<std::pair<std::string, int64_t>> spotsOfType;
    for (std::size_t type = 0; type < onSpots_.size(); ++type) {
      if (!onSpots_[type]) continue;
      spotsOfType.emplace_back(typeNames_[type], static_cast<int64_t>(freeSpots_[type].size()));
    }
    appendMessage(SpotsPlan(settings_.spotsFile, static_cast<int64_t>(spots_.size()), spotsInFile_,
                            spotsOfType));
  }
}

// A zone that no pixel of the range takes leaves the TYPEs that stand only there without a place.
bool PlacementPlan::CheckZones(const MapRange& range, const std::vector<bool>& usedTypes,
                               const Sink& appendMessage) const {
  if (!mask_ || settings_.zones.empty()) return true;
  const std::vector<int64_t> pixels = mask_->RegionPixelsWithin(range);
  for (std::size_t k = 0; k < settings_.zones.size(); ++k) {
    if (pixels[kFirstZoneRegion + k] > 0) continue;
    const ZoneSetting& zone = settings_.zones[k];
    for (const std::string& name : zone.types) {
      const auto found = std::find(typeNames_.begin(), typeNames_.end(), name);
      const auto typeIndex = static_cast<int32_t>(found - typeNames_.begin());
      if (!usedTypes[Index(typeIndex)] || OnSpots(typeIndex)) continue;
      const GroundShares shares = mask_->SharesWithin(range);
      appendMessage(ZoneTakesNoPixel(zone.name, zone.colour, shares, name));
      return false;
    }
  }
  return true;
}

// A class without a TYPE (which a completed SELECT never leaves) goes on land.
Ground PlacementPlan::GroundOf(int32_t typeIndex) const {
  const bool onWater =
      typeIndex >= 0 && Index(typeIndex) < onWater_.size() && onWater_[Index(typeIndex)];
  return onWater ? Ground::kWater : Ground::kLand;
}

std::size_t PlacementPlan::SlotOf(int32_t typeIndex) const {
  if (typeIndex < 0 || Index(typeIndex) >= typeNames_.size()) return 0;
  return Index(typeIndex) + 1;
}

bool PlacementPlan::OnSpots(int32_t typeIndex) const {
  return typeIndex >= 0 && Index(typeIndex) < onSpots_.size() && onSpots_[Index(typeIndex)];
}

std::string PlacementPlan::TypeName(int32_t typeIndex) const {
  if (typeIndex < 0 || Index(typeIndex) >= typeNames_.size()) {
    return std::string(kNoTypeName);
  }
  return typeNames_[Index(typeIndex)];
}

std::string PlacementPlan::PlaceName(int32_t typeIndex) const {
  const std::vector<int32_t>& zones = zonesOf_[SlotOf(typeIndex)];
  if (zones.empty()) return GroundName(GroundOf(typeIndex));
  std::vector<std::string> names;
  for (const int32_t k : zones) names.push_back(settings_.zones[Index(k)].name);
  return ZonePlace(names);
}

std::string PlacementPlan::AllowedOf(std::size_t slot) const {
  if (!mask_) return {};
  const auto* first = &allowed_[slot * Index(regions_)];
  return std::string(first, first + regions_);
}

// Every place that some class needs must be in the range, and at the spacing it must hold the
// vehicles that go there: the vehicle count shared out by the distribution's weights, no more
// than the limits let through. Vehicles on spots stand where the operator put them.
bool PlacementPlan::CheckNeeds(const MapRange& range, int32_t vehicleCount,
                               const TypeDistribution& distribution,
                               const VehicleSpecData& specData, const Sink& appendMessage) {
  std::vector<int64_t> typeWeight(zonesOf_.size(), 0);
  std::vector<std::string> typeFirstClass(zonesOf_.size());
  std::vector<std::size_t> slotOrder;
  int64_t totalWeight = 0;
  for (const DistributionEntry& entry : distribution.entries) {
    const int32_t typeIndex = specData.FindVehicleTypeIndex(entry.className);
    const int64_t weight = std::max(entry.count, int32_t{0});
    totalWeight += weight;
    if (OnSpots(typeIndex)) continue;
    const std::size_t slot = SlotOf(typeIndex);
    if (typeFirstClass[slot].empty()) {
      typeFirstClass[slot] = entry.className;
      slotOrder.push_back(slot);
    }
    typeWeight[slot] += weight;
  }
  if (totalWeight <= 0 || vehicleCount <= 0) return true;

  std::vector<PlaceNeed> needs;
  for (const std::size_t slot : slotOrder) {
    const int32_t typeIndex = static_cast<int32_t>(slot) - 1;
    const std::string allowed = AllowedOf(slot);
    auto need = std::find_if(needs.begin(), needs.end(),
                             [&allowed](const PlaceNeed& n) { return n.allowed == allowed; });
    if (need == needs.end()) {
      PlaceNeed& added = needs.emplace_back();
      added.allowed = allowed;
      added.ground = GroundOf(typeIndex);
      added.isGround = zonesOf_[slot].empty();
      added.order = added.isGround ? static_cast<int32_t>(Slot(added.ground))
                                   : kGroundKinds + zonesOf_[slot].front();
      added.name = PlaceName(typeIndex);
      added.firstClass = typeFirstClass[slot];
      added.firstType = TypeName(typeIndex);
      need = needs.end() - 1;
    }
    need->weight += typeWeight[slot];
    int64_t most = -1;
    if (typeIndex >= 0 && typeLimits_[Index(typeIndex)] >= 0) most = typeLimits_[Index(typeIndex)];
    if (settings_.countsAreLimits)
      most = most < 0 ? typeWeight[slot] : std::min(most, typeWeight[slot]);
    need->most = need->most < 0 || most < 0 ? -1 : need->most + most;
  }
  std::stable_sort(needs.begin(), needs.end(),
                   [](const PlaceNeed& a, const PlaceNeed& b) { return a.order < b.order; });

  const GroundShares shares = mask_ ? mask_->SharesWithin(range) : AllLand();
  const std::vector<int64_t> regionPixels =
      mask_ ? mask_->RegionPixelsWithin(range) : std::vector<int64_t>{};
  const double spacing = settings_.minSpacing;
  // A fill reaches half a spacing beyond the vehicles at the edges of the range.
  const double area = (static_cast<double>(range.xMax) - range.xMin + spacing) *
                      (static_cast<double>(range.yMax) - range.yMin + spacing);
  for (const PlaceNeed& need : needs) {
    if (need.weight == 0 || need.most == 0) continue;
    double share = 1.0;
    if (mask_) {
      int64_t pixels = 0;
      for (int32_t region = 0; region < regions_; ++region) {
        if (need.allowed[Index(region)] != 0) pixels += regionPixels[Index(region)];
      }
      share = shares.Total() > 0 ? static_cast<double>(pixels) / static_cast<double>(shares.Total())
                                 : 0.0;
    }
    if (share <= 0.0) {
      appendMessage(NoGroundInRange(need.name, need.firstClass, need.firstType, shares));
      return false;
    }
    if (spacing <= 0.0) continue;
    auto vehicles = static_cast<int64_t>(
        std::ceil(static_cast<double>(vehicleCount) * static_cast<double>(need.weight) /
                  static_cast<double>(totalWeight)));
    if (need.most >= 0) vehicles = std::min(vehicles, need.most);
    const double groundArea = area * share;
    const double most =
        std::floor(kMostVehiclesPerSpacingSquared * groundArea / (spacing * spacing));
    if (static_cast<double>(vehicles) <= most) continue;
    appendMessage(mask_ ? TooManyForGround(need.name, vehicles, vehicleCount, need.firstClass,
                                           need.firstType, groundArea, most, settings_.minSpacing)
                        : TooManyForRange(vehicleCount, groundArea, most, settings_.minSpacing));
    return false;
  }
  return true;
}

// Vehicles placed at random keep the spacing from every spot that a vehicle of the build may
// take: one taken later must not land beside a vehicle placed before it.
void PlacementPlan::ReserveSpots(const std::vector<bool>& usedTypes) {
  for (const SpawnSpot& spot : spots_) {
    const bool takeable = std::any_of(spot.types.begin(), spot.types.end(), [&](int32_t type) {
      return usedTypes[Index(type)] && typeLimits_[Index(type)] != 0;
    });
    if (!takeable) continue;
    grid_->Add(AsWritten(spot.x), AsWritten(spot.y));
  }
}

// The rectangle of the range around the pixels of the zones of each zoned TYPE, widened by a
// pixel each way so that rounding never cuts a pixel of the zones off.
void PlacementPlan::ResolveDrawRanges(const MapRange& range) {
  drawRanges_.assign(zonesOf_.size(), std::nullopt);
  if (!mask_ || settings_.zones.empty()) return;
  const std::vector<std::optional<PixelBox>> boxes = mask_->RegionBoxesWithin(range);
  const double columnWidth =
      (static_cast<double>(mapBounds_.xMax) - mapBounds_.xMin) / mask_->Width();
  const double rowHeight =
      (static_cast<double>(mapBounds_.yMax) - mapBounds_.yMin) / mask_->Height();
  for (std::size_t slot = 0; slot < zonesOf_.size(); ++slot) {
    std::optional<PixelBox> box;
    for (const int32_t k : zonesOf_[slot]) {
      const std::optional<PixelBox>& zone = boxes[kFirstZoneRegion + Index(k)];
      if (!zone) continue;
      box = box ? PixelBox{std::min(box->firstColumn, zone->firstColumn),
                           std::max(box->lastColumn, zone->lastColumn),
                           std::min(box->firstRow, zone->firstRow),
                           std::max(box->lastRow, zone->lastRow)}
                : *zone;
    }
    if (!box) continue;
    MapRange drawn;
    drawn.xMin = static_cast<float>(
        std::max<double>(range.xMin, mapBounds_.xMin + (box->firstColumn - 1) * columnWidth));
    drawn.xMax = static_cast<float>(
        std::min<double>(range.xMax, mapBounds_.xMin + (box->lastColumn + 2) * columnWidth));
    drawn.yMax = static_cast<float>(
        std::min<double>(range.yMax, mapBounds_.yMax - (box->firstRow - 1) * rowHeight));
    drawn.yMin = static_cast<float>(
        std::max<double>(range.yMin, mapBounds_.yMax - (box->lastRow + 2) * rowHeight));
    drawRanges_[slot] = drawn;
  }
}

MapRange PlacementPlan::DrawRangeFor(int32_t typeIndex, const MapRange& range) const {
  const std::size_t slot = SlotOf(typeIndex);
  return slot < drawRanges_.size() && drawRanges_[slot] ? *drawRanges_[slot] : range;
}

bool PlacementPlan::MayPlace(float x, float y, int32_t typeIndex) const {
  if (mask_ && allowed_[SlotOf(typeIndex) * Index(regions_) + mask_->RegionAt(x, y)] == 0) {
    return false;
  }
  // The spacing is judged next, once the position's text is made.
  if (grid_) grid_->Prefetch(x, y);
  return true;
}

bool PlacementPlan::Place(double x, double y, int32_t typeIndex) {
  if (mask_ && allowed_[SlotOf(typeIndex) * Index(regions_) + mask_->RegionAt(x, y)] == 0) {
    return false;
  }
  if (!grid_) return true;
  if (!grid_->IsClear(x, y)) return false;
  grid_->Add(x, y);
  return true;
}

int64_t PlacementPlan::TriesFor(int32_t typeIndex) const {
  return tries_[SlotOf(typeIndex)];
}

int32_t PlacementPlan::FreeSpots(int32_t typeIndex) const {
  if (!OnSpots(typeIndex)) return -1;
  return static_cast<int32_t>(freeSpots_[Index(typeIndex)].size());
}

int64_t PlacementPlan::FreeSpotsInAll() const {
  return static_cast<int64_t>(std::count(spotTaken_.begin(), spotTaken_.end(), false));
}

const SpawnSpot& PlacementPlan::TakeSpot(int32_t typeIndex, float draw) {
  const std::vector<int32_t>& free = freeSpots_[Index(typeIndex)];
  const auto pick = std::min(
      static_cast<std::size_t>(static_cast<double>(draw) * static_cast<double>(free.size())),
      free.size() - 1);
  const int32_t taken = free[pick];
  const SpawnSpot& spot = spots_[Index(taken)];
  spotTaken_[Index(taken)] = true;
  // Out of the free spots of every TYPE it names: the last free one takes its place there.
  for (std::size_t i = 0; i < spot.types.size(); ++i) {
    std::vector<int32_t>& list = freeSpots_[Index(spot.types[i])];
    const auto at = Index(spotSlots_[Index(taken)][i]);
    const int32_t moved = list.back();
    list[at] = moved;
    list.pop_back();
    if (moved == taken) continue;
    const SpawnSpot& other = spots_[Index(moved)];
    for (std::size_t j = 0; j < other.types.size(); ++j) {
      if (other.types[j] == spot.types[i]) spotSlots_[Index(moved)][j] = static_cast<int32_t>(at);
    }
  }
  return spot;
}

Message PlacementPlan::NoPlaceMessage(std::string_view className, int32_t typeIndex) const {
  const std::optional<std::string> place =
      mask_ ? std::optional<std::string>(PlaceName(typeIndex)) : std::nullopt;
  return NoPlace(className, TypeName(typeIndex), place, grid_ ? settings_.minSpacing : 0.0f,
                 TriesFor(typeIndex));
}

}  // namespace tavrine
