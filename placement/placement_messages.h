#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/message.h"
#include "placement/ground_mask.h"

namespace tavrine {

// Every line that the placement of vehicles adds to the message list, in one place: one function
// per line, with its whole text.
namespace PlacementMessage {

// "Cannot read ground mask <path>: <reason>.", the reason from map/png_messages.h.
Message CannotReadGroundMask(const std::string& path, const std::string& reason);
// "Cannot read map image <path>: <reason>."
Message CannotReadMapImage(const std::string& path, const std::string& reason);

// Before the rows: "Ground mask <path>: land 58.2%, water 31.0%, nowhere 10.8% of the map range;
// minimum spacing 8." Without a spacing it ends "; no minimum spacing.".
Message GroundMaskShares(const std::string& path, const GroundShares& shares, float minSpacing);
// "No ground mask; minimum spacing 8." or "No ground mask; no minimum spacing."
Message NoGroundMask(float minSpacing);

// "WATER_TYPES names <name>, which is no TYPE of the vehicle spec file."
Message UnknownWaterType(const std::string& name);

// "No water in the map range for Boat_Rybar_Fishing (TYPE BOAT): land 100.0%, water 0.0%,
// nowhere 0.0%."
Message NoGroundInRange(const std::string& place, const std::string& className,
                        const std::string& typeName, const GroundShares& shares);

// The place's vehicles (a ground, or the zones of a TYPE: "zone airfield") (about `vehicles` of
// `vehicleCount`, first class and TYPE named) do not fit into its area at the spacing: "Too many
// vehicles for the water of the map range: about 120 of the 1000 vehicles go on water,
// Boat_Rybar_Fishing (TYPE BOAT) first, and its 1536 square units hold at most 53 at minimum
// spacing 8."
Message TooManyForGround(const std::string& place, int64_t vehicles, int32_t vehicleCount,
                         const std::string& className, const std::string& typeName, double area,
                         double most, float minSpacing);
// Without a mask: "Too many vehicles for the map range: 1000 vehicles, and its 1536 square units
// hold at most 53 at minimum spacing 8."
Message TooManyForRange(int32_t vehicleCount, double area, double most, float minSpacing);

// "No place for Boat_Rybar_Fishing (TYPE BOAT) on water at least 8 from the other vehicles in
// 3334 tries: the map range is too crowded for this count." Without a mask (no ground) the class
// finds no place "in the map range"; without a spacing the line ends after the tries.
Message NoPlace(std::string_view className, const std::string& typeName,
                const std::optional<std::string>& place, float minSpacing, int64_t tries);

// A spots file that cannot be used: "Cannot read spawn spots file <path>: <reason>." or, for one
// of its lines, "Cannot read spawn spots file <path> line 12: <reason>.". The reasons below.
Message CannotReadSpotsFile(const std::string& path, const std::string& reason);
Message CannotReadSpotsLine(const std::string& path, int64_t line, const std::string& reason);
// "no such file or it cannot be opened"
std::string NoSuchSpotsFile();
// "the file is larger than the limit of 4194304 bytes"
std::string SpotsFileTooLarge(int64_t mostBytes);
// "more spots than the limit of 100000"
std::string TooManySpots(int32_t mostSpots);
// "the line is longer than 4095 characters"
std::string SpotLineTooLong();
// "expected <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]"
std::string NotASpotLine();
// "\"abc\" is not a number"
std::string NotANumber(std::string_view text);
// "\"400\" is not a whole number from 0 to 359"
std::string NotADirection(std::string_view text);
// "the spot 16000, 20 lies outside the map bounds"
std::string SpotOutsideBounds(std::string_view x, std::string_view y);
// "the spot 10, 20 lies on nowhere in the ground mask"
std::string SpotOnNowhere(std::string_view x, std::string_view y);
// "no TYPE is named"
std::string NoSpotTypes();
// "\"HELX\" is no TYPE of the vehicle spec file"
std::string NotASpecType(std::string_view name);

// Zones that cannot be used, before the first row:
// "Zone airfield needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none."
Message ZoneNeedsMask(const std::string& zone);
// "Zone airfield names HELX, which is no TYPE of the vehicle spec file."
Message ZoneUnknownType(const std::string& zone, const std::string& type);
// "Zone harbour is water, and its TYPE HELI stands on land."
Message ZoneGroundMismatch(const std::string& zone, Ground zoneGround, const std::string& type,
                           Ground typeGround);
// "Zone airfield (#C0C0C0) takes no pixel of the map range (land 40.0%, water 50.0%, nowhere
// 10.0%), and TYPE HELI stands only there."
Message ZoneTakesNoPixel(const std::string& zone, const MaskColour& colour,
                         const GroundShares& shares, const std::string& type);
// "TYPE_LIMITS names HELX, which is no TYPE of the vehicle spec file."
Message UnknownLimitType(const std::string& type);

// The plan before the rows, one line each:
// "Zone airfield (land, reserved): 3.2% of the map range; TYPEs HELI PLNE." or "...; no TYPEs
// of its own."
Message ZonePlan(const std::string& zone, Ground ground, bool reserved, double share,
                 const std::vector<std::string>& types);
// "Limits: HELI at most 4, PLNE at most 2; the distribution's counts are limits." or "Limits: no
// TYPE limits; ..."
Message LimitsPlan(const std::vector<std::pair<std::string, int64_t>>& typeLimits,
                   bool countsAreLimits);
// "Spawn spots spots.txt: 6 of 8 in the map range; HELI 6, PLNE 2." or "...; none."
Message SpotsPlan(const std::string& path, int64_t inRange, int64_t inFile,
                  const std::vector<std::pair<std::string, int64_t>>& spotsOfType);

// The place of a zoned TYPE in the lines that name a ground: "zone airfield", "zones airfield,
// harbour".
std::string ZonePlace(const std::vector<std::string>& zones);

// The TYPE name of a class that has none.
inline constexpr std::string_view kNoTypeName = "none";

}  // namespace PlacementMessage

}  // namespace tavrine
