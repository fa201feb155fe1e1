#include "placement/placement_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "config/text_conversion.h"
#include "map/png_reader.h"
#include "placement/placement_messages.h"
#include "placement/placement_text.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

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

}  // namespace

PlacementPlan::PlacementPlan(PlacementSettings settings, const MapRange& mapBounds)
    : settings_(std::move(settings)), mapBounds_(mapBounds) {}

bool PlacementPlan::Prepare(const MapRange& range, int32_t vehicleCount,
                            const TypeDistribution& distribution, const VehicleSpecData& specData,
                            const Sink& appendMessage) {
  typeNames_.clear();
  for (const VehicleType& type : specData.Types()) typeNames_.push_back(type.name);
  grid_.reset();
  if (!settings_.maskFile.empty()) {
    if (!ReadMask(appendMessage) || !ResolveWaterTypes(specData, appendMessage)) return false;
  } else {
    mask_.reset();
    onWater_.assign(typeNames_.size(), false);
  }

  const GroundShares shares = mask_ ? mask_->SharesWithin(range) : AllLand();
  const std::string spacing = settings_.minSpacing > 0.0f
                                  ? std::string(kMinimumSpacing) + SpacingText(settings_.minSpacing)
                                  : std::string(kNoMinimumSpacing);
  if (mask_) {
    appendMessage(std::string(kGroundMask) + settings_.maskFile + SharesText(shares) +
                  std::string(kOfMapRange) + spacing + std::string(kEnd));
  } else {
    appendMessage(std::string(kNoGroundMask) + spacing + std::string(kEnd));
  }
  if (!CheckNeeds(range, vehicleCount, distribution, specData, shares, appendMessage)) {
    return false;
  }

  for (const Ground ground : {Ground::kLand, Ground::kWater}) {
    const double share = shares.Share(ground);
    const double tries = share > 0.0 ? std::ceil(static_cast<double>(kFewestTries) / share) : 0;
    tries_[Slot(ground)] =
        static_cast<int64_t>(std::clamp(tries, double{kFewestTries}, double{kMostTries}));
  }
  if (settings_.minSpacing > 0.0f) {
    grid_ = std::make_unique<SpacingGrid>(range, settings_.minSpacing, vehicleCount);
  }
  return true;
}

bool PlacementPlan::ReadMask(const Sink& appendMessage) {
  mask_.reset();
  std::string errorText;
  const std::optional<RgbaImage> image = ReadPngFile(settings_.maskFile, errorText);
  if (!image) {
    appendMessage(CannotReadText(kGroundMaskWhat, settings_.maskFile, errorText));
    return false;
  }
  mask_ = std::make_unique<GroundMask>(*image, mapBounds_);
  return true;
}

// A name that no TYPE has is refused rather than ignored: a misspelt TYPE would put its boats on
// land without a word.
bool PlacementPlan::ResolveWaterTypes(const VehicleSpecData& specData, const Sink& appendMessage) {
  onWater_.assign(typeNames_.size(), false);
  for (const std::string& name : settings_.waterTypes) {
    const int32_t typeIndex = specData.FindTypeIndex(name);
    if (typeIndex < 0) {
      appendMessage(std::string(kWaterTypeUnknown) + name + std::string(kIsNoType));
      return false;
    }
    onWater_[static_cast<std::size_t>(typeIndex)] = true;
  }
  return true;
}

// A class without a TYPE (which a completed SELECT never leaves) goes on land.
Ground PlacementPlan::GroundOf(int32_t typeIndex) const {
  const bool onWater = typeIndex >= 0 && static_cast<std::size_t>(typeIndex) < onWater_.size() &&
                       onWater_[static_cast<std::size_t>(typeIndex)];
  return onWater ? Ground::kWater : Ground::kLand;
}

std::string PlacementPlan::TypeName(int32_t typeIndex) const {
  if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= typeNames_.size()) {
    return std::string(kNoTypeName);
  }
  return typeNames_[static_cast<std::size_t>(typeIndex)];
}

// Every ground that some class needs must be in the range, and at the spacing it must hold the
// vehicles that go there: the vehicle count shared out by the distribution's weights.
bool PlacementPlan::CheckNeeds(const MapRange& range, int32_t vehicleCount,
                               const TypeDistribution& distribution,
                               const VehicleSpecData& specData, const GroundShares& shares,
                               const Sink& appendMessage) {
  std::array<GroundNeed, kGroundKinds> needs;
  int64_t totalWeight = 0;
  for (const DistributionEntry& entry : distribution.entries) {
    const int32_t typeIndex = specData.FindVehicleTypeIndex(entry.className);
    GroundNeed& need = needs[Slot(GroundOf(typeIndex))];
    if (need.firstClass.empty()) {
      need.firstClass = entry.className;
      need.firstType = TypeName(typeIndex);
    }
    need.weight += std::max(entry.count, int32_t{0});
    totalWeight += std::max(entry.count, int32_t{0});
  }
  if (totalWeight <= 0 || vehicleCount <= 0) return true;

  const double spacing = settings_.minSpacing;
  // A fill reaches half a spacing beyond the vehicles at the edges of the range.
  const double area = (static_cast<double>(range.xMax) - range.xMin + spacing) *
                      (static_cast<double>(range.yMax) - range.yMin + spacing);
  for (const Ground ground : {Ground::kLand, Ground::kWater}) {
    const GroundNeed& need = needs[Slot(ground)];
    if (need.weight == 0) continue;
    const double share = shares.Share(ground);
    if (share <= 0.0) {
      appendMessage(std::string(kNo) + GroundName(ground) + std::string(kInMapRangeFor) +
                    need.firstClass + std::string(kOfType) + need.firstType +
                    std::string(kSharesAfterType) + SharesText(shares).substr(kLandShare.size()) +
                    std::string(kSharesEnd));
      return false;
    }
    if (spacing <= 0.0) continue;
    const auto vehicles = static_cast<int64_t>(
        std::ceil(static_cast<double>(vehicleCount) * static_cast<double>(need.weight) /
                  static_cast<double>(totalWeight)));
    const double groundArea = area * share;
    const double most =
        std::floor(kMostVehiclesPerSpacingSquared * groundArea / (spacing * spacing));
    if (static_cast<double>(vehicles) <= most) continue;
    std::string line;
    if (mask_) {
      line = std::string(kTooManyFor) + GroundName(ground) + std::string(kOfTheMapRangeAbout) +
             IntToText(vehicles) + std::string(kOfThe) + IntToText(vehicleCount) +
             std::string(kVehiclesGoOn) + GroundName(ground) + std::string(kClassSeparator) +
             need.firstClass + std::string(kOfType) + need.firstType + std::string(kFirst);
    } else {
      line = std::string(kTooManyForMapRange) + IntToText(vehicleCount) + std::string(kVehicles);
    }
    appendMessage(line + std::string(kAndItsArea) + AreaText(groundArea) +
                  std::string(kSquareUnitsHoldAtMost) + AreaText(most) +
                  std::string(kAtMinimumSpacing) + SpacingText(settings_.minSpacing) +
                  std::string(kEnd));
    return false;
  }
  return true;
}

bool PlacementPlan::MayPlace(float x, float y, int32_t typeIndex) const {
  if (mask_ && mask_->At(x, y) != GroundOf(typeIndex)) return false;
  // The spacing is judged next, once the position's text is made.
  if (grid_) grid_->Prefetch(x, y);
  return true;
}

bool PlacementPlan::Place(double x, double y, int32_t typeIndex) {
  if (mask_ && mask_->At(x, y) != GroundOf(typeIndex)) return false;
  if (!grid_) return true;
  if (!grid_->IsClear(x, y)) return false;
  grid_->Add(x, y);
  return true;
}

int64_t PlacementPlan::TriesFor(int32_t typeIndex) const {
  return tries_[Slot(GroundOf(typeIndex))];
}

std::string PlacementPlan::NoPlaceText(std::string_view className, int32_t typeIndex) const {
  std::string line = std::string(kNoPlaceFor) + std::string(className) + std::string(kOfType) +
                     TypeName(typeIndex);
  line += mask_ ? std::string(kOn) + GroundName(GroundOf(typeIndex)) : std::string(kInTheMapRange);
  if (grid_) {
    line += std::string(kAtLeast) + SpacingText(settings_.minSpacing) + std::string(kFromOthers);
  }
  line += std::string(kIn) + IntToText(TriesFor(typeIndex)) + std::string(kTries);
  line += grid_ ? std::string(kTooCrowded) : std::string(kEnd);
  return line;
}
