/*
 * Words the messages about placement; it keeps no state and shows nothing itself. Functions that
 * return a Message give a whole sentence, marked as an error or a report. Those that return a
 * string give a fragment without a full stop, to be set into a longer sentence, as the reason in
 * CannotReadSpotsLine is. The helpers at the top hold the phrases that several messages share, so
 * that shares and spacings read alike everywhere.
 */
#include "placement/placement_messages.h"

#include "config/text_conversion.h"
#include "placement/placement_text.h"

namespace tavrine {

namespace PlacementMessage {

namespace {

// The errors are made here; the reports name their kind themselves.
Message Error(std::string text) {
  return {MessageKind::kError, std::move(text)};
}

// "land 58.2%, water 31.0%, nowhere 10.8%"
std::string SharesText(const GroundShares& shares) {
  // Shares without a single pixel read as zero for all three grounds, because Share returns 0 for
  // an empty total.
  return "land " + PercentText(shares.Share(Ground::kLand)) + "%, water " +
         PercentText(shares.Share(Ground::kWater)) + "%, nowhere " +
         PercentText(shares.Share(Ground::kNowhere)) + "%";
}

// "minimum spacing 8" or "no minimum spacing"
std::string SpacingPart(float minSpacing) {
  // A spacing of zero or less gets its own words instead of a figure.
  return minSpacing > 0.0f ? "minimum spacing " + SpacingText(minSpacing) : "no minimum spacing";
}

// ", and its 1536 square units hold at most 53 at minimum spacing 8."
std::string HoldsAtMostText(double area, double most, float minSpacing) {
  // Ends a sentence that the caller began, hence the comma in front and the full stop at the end.
  // It has no words for a missing spacing: CheckNeeds skips that case before it asks for either of
  // the two messages that use this. `most` is a double there, already rounded down, so AreaText
  // prints it as well.
  return ", and its " + AreaText(area) + " square units hold at most " + AreaText(most) +
         " at minimum spacing " + SpacingText(minSpacing) + ".";
}

}  // namespace

// `reason` must come without a full stop, as one is added here; the same holds for the other
// messages that take a reason.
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

Message NoGroundInRange(const std::string& place, const std::string& className,
                        const std::string& typeName, const GroundShares& shares) {
  // `place` has to read well after "No ". CheckNeeds passes the first class of the distribution
  // that needs the place, and the shares show what the range holds instead.
  return Error("No " + place + " in the map range for " + className + " (TYPE " + typeName +
               "): " + SharesText(shares) + ".");
}

Message TooManyForGround(const std::string& place, int64_t vehicles, int32_t vehicleCount,
                         const std::string& className, const std::string& typeName, double area,
                         double most, float minSpacing) {
  // "About", because CheckNeeds rounds the group's part of the vehicles up. `vehicles` is that
  // part and `vehicleCount` the whole build, as in "about 60 of the 100 vehicles"; "first" marks
  // the class as one example of the group.
  return Error("Too many vehicles for the " + place + " of the map range: about " +
               IntToText(vehicles) + " of the " + IntToText(vehicleCount) + " vehicles go on " +
               place + ", " + className + " (TYPE " + typeName + ") first" +
               HoldsAtMostText(area, most, minSpacing));
}

Message TooManyForRange(int32_t vehicleCount, double area, double most, float minSpacing) {
  // CheckNeeds uses this where there is no mask; with no ground to tell apart, it names neither
  // place nor class.
  return Error("Too many vehicles for the map range: " + IntToText(vehicleCount) + " vehicles" +
               HoldsAtMostText(area, most, minSpacing));
}

Message NoPlace(std::string_view className, const std::string& typeName,
                const std::optional<std::string>& place, float minSpacing, int64_t tries) {
  std::string text = "No place for " + std::string(className) + " (TYPE " + typeName + ")";
  // Without a place the sentence speaks of the map range as a whole.
  text += place ? " on " + *place : std::string(" in the map range");
  if (minSpacing > 0.0f) {
    text += " at least " + SpacingText(minSpacing) + " from the other vehicles";
  }
  text += " in " + IntToText(tries) + " tries";
  // Crowding is given as the cause only where a spacing keeps vehicles apart; otherwise the
  // sentence just ends.
  text += minSpacing > 0.0f ? ": the map range is too crowded for this count." : ".";
  return Error(std::move(text));
}

Message CannotReadSpotsFile(const std::string& path, const std::string& reason) {
  return Error("Cannot read spawn spots file " + path + ": " + reason + ".");
}

Message CannotReadSpotsLine(const std::string& path, int64_t line, const std::string& reason) {
  // The reason is one of the fragments below or similar text, such as "no TYPE is named", and gets
  // its full stop here.
  return Error("Cannot read spawn spots file " + path + " line " + IntToText(line) + ": " + reason +
               ".");
}

std::string NoSuchSpotsFile() {
  return "no such file or it cannot be opened";
}

std::string SpotsFileTooLarge(int64_t mostBytes) {
  return "the file is larger than the limit of " + IntToText(mostBytes) + " bytes";
}

std::string TooManySpots(int32_t mostSpots) {
  return "more spots than the limit of " + IntToText(mostSpots);
}

std::string SpotLineTooLong() {
  // The figure is written out here, while the two limits above come in as parameters, so it has to
  // be changed by hand together with the limit it tells of.
  return "the line is longer than 4095 characters";
}

std::string NotASpotLine() {
  return "expected <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]";
}

std::string NotANumber(std::string_view text) {
  // The quotes make an empty or blank text visible in the message.
  return "\"" + std::string(text) + "\" is not a number";
}

std::string NotADirection(std::string_view text) {
  return "\"" + std::string(text) + "\" is not a whole number from 0 to 359";
}

std::string SpotOutsideBounds(std::string_view x, std::string_view y) {
  // The coordinates come as text and are repeated as given, so the operator can search the file
  // for them.
  return "the spot " + std::string(x) + ", " + std::string(y) + " lies outside the map bounds";
}

std::string SpotOnNowhere(std::string_view x, std::string_view y) {
  return "the spot " + std::string(x) + ", " + std::string(y) +
         " lies on nowhere in the ground mask";
}

std::string NoSpotTypes() {
  return "no TYPE is named";
}

std::string NotASpecType(std::string_view name) {
  return "\"" + std::string(name) + "\" is no TYPE of the vehicle spec file";
}

Message ZoneNeedsMask(const std::string& zone) {
  return Error("Zone " + zone +
               " needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none.");
}

Message ZoneUnknownType(const std::string& zone, const std::string& type) {
  return Error("Zone " + zone + " names " + type + ", which is no TYPE of the vehicle spec file.");
}

Message ZoneGroundMismatch(const std::string& zone, Ground zoneGround, const std::string& type,
                           Ground typeGround) {
  return Error("Zone " + zone + " is " + GroundName(zoneGround) + ", and its TYPE " + type +
               " stands on " + GroundName(typeGround) + ".");
}

Message ZoneTakesNoPixel(const std::string& zone, const MaskColour& colour,
                         const GroundShares& shares, const std::string& type) {
  // CheckZones passes the shares of the whole range and the first TYPE it found without a place.
  // The colour is named so that it can be compared with the paint in the mask.
  return Error("Zone " + zone + " (" + ColourText(colour) + ") takes no pixel of the map range (" +
               SharesText(shares) + "), and TYPE " + type + " stands only there.");
}

Message UnknownLimitType(const std::string& type) {
  return Error("TYPE_LIMITS names " + type + ", which is no TYPE of the vehicle spec file.");
}

Message ZonePlan(const std::string& zone, Ground ground, bool reserved, double share,
                 const std::vector<std::string>& types) {
  // `share` is a fraction from 0 to 1, like those that SharesText hands to PercentText.
  std::string text = "Zone " + zone + " (" + GroundName(ground) + ", " +
                     (reserved ? "reserved" : "shared") + "): " + PercentText(share) +
                     "% of the map range; ";
  if (types.empty()) {
    text += "no TYPEs of its own";
  } else {
    text += "TYPEs";
    // The blank goes before each name, which gives "TYPEs A B" with none left over at the end.
    for (const std::string& type : types) text += " " + type;
  }
  return {MessageKind::kReport, text + "."};
}

Message LimitsPlan(const std::vector<std::pair<std::string, int64_t>>& typeLimits,
                   bool countsAreLimits) {
  std::string text = "Limits: ";
  // The closing part starts with a semicolon, so an empty list needs words of its own in front of
  // it.
  if (typeLimits.empty()) text += "no TYPE limits";
  for (std::size_t i = 0; i < typeLimits.size(); ++i) {
    if (i > 0) text += ", ";
    text += typeLimits[i].first + " at most " + IntToText(typeLimits[i].second);
  }
  // With one limit the line reads, for example, "Limits: A at most 5; the distribution's counts
  // are weights."
  text += countsAreLimits ? "; the distribution's counts are limits."
                          : "; the distribution's counts are weights.";
  return {MessageKind::kReport, std::move(text)};
}

Message SpotsPlan(const std::string& path, int64_t inRange, int64_t inFile,
                  const std::vector<std::pair<std::string, int64_t>>& spotsOfType) {
  std::string text = "Spawn spots " + path + ": " + IntToText(inRange) + " of " +
                     IntToText(inFile) + " in the map range; ";
  // The figures by TYPE can add up to more than `inRange`, since one spot may name several TYPEs.
  if (spotsOfType.empty()) text += "none";
  for (std::size_t i = 0; i < spotsOfType.size(); ++i) {
    if (i > 0) text += ", ";
    text += spotsOfType[i].first + " " + IntToText(spotsOfType[i].second);
  }
  return {MessageKind::kReport, text + "."};
}

std::string ZonePlace(const std::vector<std::string>& zones) {
  // Expects at least one zone: an empty list would give "zones " with no name behind it. Two zones
  // read as "zones A, B".
  std::string text = zones.size() == 1 ? "zone " : "zones ";
  for (std::size_t i = 0; i < zones.size(); ++i) {
    if (i > 0) text += ", ";
    text += zones[i];
  }
  return text;
}

}  // namespace PlacementMessage

}  // namespace tavrine
