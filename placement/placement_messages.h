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

// The names of the grounds as the lines write them.
inline constexpr std::string_view kLand = "land";
inline constexpr std::string_view kWater = "water";
inline constexpr std::string_view kNoTypeName = "none";

}  // namespace PlacementMessage
