#pragma once

#include <string_view>

// Every line that the placement of vehicles adds to the message list, in one place. Lines made of
// several pieces list their fixed pieces in the order in which they are joined.
namespace PlacementMessage {

// A PNG that cannot be read: "<kCannotRead><what> <path>: <reason>.", the reason from
// map/png_messages.h.
inline constexpr std::string_view kCannotRead = "Cannot read ";
inline constexpr std::string_view kGroundMaskWhat = "ground mask";
inline constexpr std::string_view kMapImageWhat = "map image";

// Before the rows: "Ground mask <path>: land 58.2%, water 31.0%, nowhere 10.8% of the map range;
// minimum spacing 8." or "No ground mask; minimum spacing 8."
inline constexpr std::string_view kGroundMask = "Ground mask ";
inline constexpr std::string_view kLandShare = ": land ";
inline constexpr std::string_view kWaterShare = "%, water ";
inline constexpr std::string_view kNowhereShare = "%, nowhere ";
inline constexpr std::string_view kOfMapRange = "% of the map range; ";
inline constexpr std::string_view kNoGroundMask = "No ground mask; ";
inline constexpr std::string_view kMinimumSpacing = "minimum spacing ";
inline constexpr std::string_view kNoMinimumSpacing = "no minimum spacing";

// "WATER_TYPES names <name>, which is no TYPE of the vehicle spec file."
inline constexpr std::string_view kWaterTypeUnknown = "WATER_TYPES names ";
inline constexpr std::string_view kIsNoType = ", which is no TYPE of the vehicle spec file.";

// "No water in the map range for Boat_Rybar_Fishing (TYPE BOAT): land 100.0%, water 0.0%,
// nowhere 0.0%."
inline constexpr std::string_view kNo = "No ";
inline constexpr std::string_view kInMapRangeFor = " in the map range for ";
inline constexpr std::string_view kOfType = " (TYPE ";
inline constexpr std::string_view kSharesAfterType = "): land ";
inline constexpr std::string_view kSharesEnd = "%.";

// "Too many vehicles for the water of the map range: about 120 of the 1000 vehicles go on water,
// Boat_Rybar_Fishing (TYPE BOAT) first, and its 1536 square units hold at most 53 at minimum
// spacing 8." Without a mask: "Too many vehicles for the map range: 1000 vehicles, and its
// 1536 square units hold at most 53 at minimum spacing 8."
inline constexpr std::string_view kTooManyFor = "Too many vehicles for the ";
inline constexpr std::string_view kOfTheMapRangeAbout = " of the map range: about ";
inline constexpr std::string_view kOfThe = " of the ";
inline constexpr std::string_view kVehiclesGoOn = " vehicles go on ";
inline constexpr std::string_view kClassSeparator = ", ";
inline constexpr std::string_view kFirst = ") first";
inline constexpr std::string_view kTooManyForMapRange = "Too many vehicles for the map range: ";
inline constexpr std::string_view kVehicles = " vehicles";
inline constexpr std::string_view kAndItsArea = ", and its ";
inline constexpr std::string_view kSquareUnitsHoldAtMost = " square units hold at most ";
inline constexpr std::string_view kAtMinimumSpacing = " at minimum spacing ";
inline constexpr std::string_view kEnd = ".";

// "No place for Boat_Rybar_Fishing (TYPE BOAT) on water at least 8 from the other vehicles in
// 3334 tries: the map range is too crowded for this count." Without a spacing the line ends
// after the tries.
inline constexpr std::string_view kNoPlaceFor = "No place for ";
inline constexpr std::string_view kOn = ") on ";
inline constexpr std::string_view kInTheMapRange = ") in the map range";
inline constexpr std::string_view kAtLeast = " at least ";
inline constexpr std::string_view kFromOthers = " from the other vehicles";
inline constexpr std::string_view kIn = " in ";
inline constexpr std::string_view kTries = " tries";
inline constexpr std::string_view kTooCrowded = ": the map range is too crowded for this count.";

// A spots file that cannot be used: "Cannot read spawn spots file <path>: <reason>." or, for one
// of its lines, "Cannot read spawn spots file <path> line 12: <reason>.".
inline constexpr std::string_view kSpotsFileWhat = "spawn spots file";
inline constexpr std::string_view kLine = " line ";
inline constexpr std::string_view kNoSuchSpotsFile = "no such file or it cannot be opened";
inline constexpr std::string_view kSpotsFileTooLarge = "the file is larger than the limit of ";
inline constexpr std::string_view kBytes = " bytes";
inline constexpr std::string_view kTooManySpots = "more spots than the limit of ";
inline constexpr std::string_view kLineTooLong = "the line is longer than 4095 characters";
inline constexpr std::string_view kNotASpotLine =
    "expected <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]";
inline constexpr std::string_view kQuote = "\"";
inline constexpr std::string_view kIsNotANumber = "\" is not a number";
inline constexpr std::string_view kIsNotADirection = "\" is not a whole number from 0 to 359";
inline constexpr std::string_view kSpotAt = "the spot ";
inline constexpr std::string_view kCoordinateSeparator = ", ";
inline constexpr std::string_view kOutsideBounds = " lies outside the map bounds";
inline constexpr std::string_view kOnNowhere = " lies on nowhere in the ground mask";
inline constexpr std::string_view kNoTypes = "no TYPE is named";
inline constexpr std::string_view kIsNoSpecType = "\" is no TYPE of the vehicle spec file";

// Zones that cannot be used, before the first row:
// "Zone airfield needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none."
// "Zone airfield names HELX, which is no TYPE of the vehicle spec file."
// "Zone harbour is water, and its TYPE HELI stands on land."
// "Zone airfield (#C0C0C0) takes no pixel of the map range (land 40.0%, water 50.0%, nowhere
// 10.0%), and TYPE HELI stands only there."
inline constexpr std::string_view kZone = "Zone ";
inline constexpr std::string_view kNeedsMask =
    " needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none.";
inline constexpr std::string_view kNames = " names ";
inline constexpr std::string_view kIs = " is ";
inline constexpr std::string_view kAndItsType = ", and its TYPE ";
inline constexpr std::string_view kStandsOn = " stands on ";
inline constexpr std::string_view kOpenColour = " (";
inline constexpr std::string_view kTakesNoPixel = ") takes no pixel of the map range (land ";
inline constexpr std::string_view kAndType = "%), and TYPE ";
inline constexpr std::string_view kStandsOnlyThere = " stands only there.";
// "TYPE_LIMITS names HELX, which is no TYPE of the vehicle spec file."
inline constexpr std::string_view kTypeLimitUnknown = "TYPE_LIMITS names ";

// The plan before the rows, one line each:
// "Zone airfield (land, reserved): 3.2% of the map range; TYPEs HELI PLNE."
// "Limits: HELI at most 4, PLNE at most 2; the distribution's counts are limits."
// "Spawn spots spots.txt: 6 of 8 in the map range; HELI 6, PLNE 2."
inline constexpr std::string_view kZoneShare = "% of the map range; ";
inline constexpr std::string_view kReserved = "reserved";
inline constexpr std::string_view kShared = "shared";
inline constexpr std::string_view kTypes = "TYPEs";
inline constexpr std::string_view kNoZoneTypes = "no TYPEs of its own";
inline constexpr std::string_view kLimits = "Limits: ";
inline constexpr std::string_view kAtMost = " at most ";
inline constexpr std::string_view kNoTypeLimits = "no TYPE limits";
inline constexpr std::string_view kCountsAreLimits = "; the distribution's counts are limits";
inline constexpr std::string_view kCountsAreWeights = "; the distribution's counts are weights";
inline constexpr std::string_view kSpawnSpots = "Spawn spots ";
inline constexpr std::string_view kSpotsOf = " of ";
inline constexpr std::string_view kSpotsInRange = " in the map range; ";
inline constexpr std::string_view kNoSpotTypes = "none";
// The place of a zoned TYPE in the lines that name a ground: "zone airfield", "zones airfield,
// harbour".
inline constexpr std::string_view kZonePlace = "zone ";
inline constexpr std::string_view kZonesPlace = "zones ";

// The names of the grounds as the lines write them.
inline constexpr std::string_view kLand = "land";
inline constexpr std::string_view kWater = "water";
inline constexpr std::string_view kNoTypeName = "none";

}  // namespace PlacementMessage
