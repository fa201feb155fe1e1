#pragma once

#include <string>
#include <string_view>

#include "placement/ground_mask.h"

namespace tavrine {

// Numbers and names as the placement's lines write them.

// A share of 0 to 1 as a percentage with one decimal: "58.2".
std::string PercentText(double share);
// A spacing as short as it reads back exactly: "8", "7.5".
std::string SpacingText(float spacing);
// An area in whole square units: "1536".
std::string AreaText(double area);
// "land", "water".
std::string GroundName(Ground ground);
// "#C0C0C0".
std::string ColourText(const MaskColour& colour);
// A coordinate as a row writes it (two decimals), read back.
double AsWritten(float coordinate);

}  // namespace tavrine
