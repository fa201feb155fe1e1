#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/message.h"
#include "placement/ground_mask.h"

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
Message NoGroundInRange(Ground ground, const std::string& className, const std::string& typeName,
                        const GroundShares& shares);

// The ground's vehicles (about `vehicles` of `vehicleCount`, first class and TYPE named) do not
// fit into its area at the spacing: "Too many vehicles for the water of the map range: about 120
// of the 1000 vehicles go on water, Boat_Rybar_Fishing (TYPE BOAT) first, and its 1536 square
// units hold at most 53 at minimum spacing 8."
Message TooManyForGround(Ground ground, int64_t vehicles, int32_t vehicleCount,
                         const std::string& className, const std::string& typeName, double area,
                         double most, float minSpacing);
// Without a mask: "Too many vehicles for the map range: 1000 vehicles, and its 1536 square units
// hold at most 53 at minimum spacing 8."
Message TooManyForRange(int32_t vehicleCount, double area, double most, float minSpacing);

// "No place for Boat_Rybar_Fishing (TYPE BOAT) on water at least 8 from the other vehicles in
// 3334 tries: the map range is too crowded for this count." Without a mask (no ground) the class
// finds no place "in the map range"; without a spacing the line ends after the tries.
Message NoPlace(std::string_view className, const std::string& typeName,
                std::optional<Ground> ground, float minSpacing, int64_t tries);

// The TYPE name of a class that has none.
inline constexpr std::string_view kNoTypeName = "none";

}  // namespace PlacementMessage
