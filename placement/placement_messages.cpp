#include "placement/placement_messages.h"

#include "config/text_conversion.h"
#include "placement/placement_text.h"

namespace PlacementMessage {

namespace {

Message Error(std::string text) {
  return {MessageKind::kError, std::move(text)};
}

// "land 58.2%, water 31.0%, nowhere 10.8%"
std::string SharesText(const GroundShares& shares) {
  return "land " + PercentText(shares.Share(Ground::kLand)) + "%, water " +
         PercentText(shares.Share(Ground::kWater)) + "%, nowhere " +
         PercentText(shares.Share(Ground::kNowhere)) + "%";
}

// "minimum spacing 8" or "no minimum spacing"
std::string SpacingPart(float minSpacing) {
  return minSpacing > 0.0f ? "minimum spacing " + SpacingText(minSpacing) : "no minimum spacing";
}

// ", and its 1536 square units hold at most 53 at minimum spacing 8."
std::string HoldsAtMostText(double area, double most, float minSpacing) {
  return ", and its " + AreaText(area) + " square units hold at most " + AreaText(most) +
         " at minimum spacing " + SpacingText(minSpacing) + ".";
}

}  // namespace

Message CannotReadGroundMask(const std::string& path, const std::string& reason) {
  return Error("Cannot read ground mask " + path + ": " + reason + ".");
}

Message CannotReadMapImage(const std::string& path, const std::string& reason) {
  return Error("Cannot read map image " + path + ": " + reason + ".");
}

Message GroundMaskShares(const std::string& path, const GroundShares& shares, float minSpacing) {
  return {MessageKind::kReport, "Ground mask " + path + ": " + SharesText(shares) +
                                    " of the map range; " + SpacingPart(minSpacing) + "."};
}

Message NoGroundMask(float minSpacing) {
  return {MessageKind::kReport, "No ground mask; " + SpacingPart(minSpacing) + "."};
}

Message UnknownWaterType(const std::string& name) {
  return Error("WATER_TYPES names " + name + ", which is no TYPE of the vehicle spec file.");
}

Message NoGroundInRange(Ground ground, const std::string& className, const std::string& typeName,
                        const GroundShares& shares) {
  return Error("No " + GroundName(ground) + " in the map range for " + className + " (TYPE " +
               typeName + "): " + SharesText(shares) + ".");
}

Message TooManyForGround(Ground ground, int64_t vehicles, int32_t vehicleCount,
                         const std::string& className, const std::string& typeName, double area,
                         double most, float minSpacing) {
  return Error("Too many vehicles for the " + GroundName(ground) + " of the map range: about " +
               IntToText(vehicles) + " of the " + IntToText(vehicleCount) + " vehicles go on " +
               GroundName(ground) + ", " + className + " (TYPE " + typeName + ") first" +
               HoldsAtMostText(area, most, minSpacing));
}

Message TooManyForRange(int32_t vehicleCount, double area, double most, float minSpacing) {
  return Error("Too many vehicles for the map range: " + IntToText(vehicleCount) + " vehicles" +
               HoldsAtMostText(area, most, minSpacing));
}

Message NoPlace(std::string_view className, const std::string& typeName,
                std::optional<Ground> ground, float minSpacing, int64_t tries) {
  std::string text = "No place for " + std::string(className) + " (TYPE " + typeName + ")";
  text += ground ? " on " + GroundName(*ground) : std::string(" in the map range");
  if (minSpacing > 0.0f) {
    text += " at least " + SpacingText(minSpacing) + " from the other vehicles";
  }
  text += " in " + IntToText(tries) + " tries";
  text += minSpacing > 0.0f ? ": the map range is too crowded for this count." : ".";
  return Error(std::move(text));
}

}  // namespace PlacementMessage
