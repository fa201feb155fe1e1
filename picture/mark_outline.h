#pragma once

#include <array>
#include <cstdint>

#include "picture/map_transform.h"
#include "picture/mark_style.h"

namespace tavrine {

// Marks are drawn in pixels, the same size at every zoom.
inline constexpr double kMarkHalfLength = 5.0;
inline constexpr double kMarkHalfWidth = 3.5;
// Crosses are two lines of this width; the other shapes are filled.
inline constexpr double kCrossLineWidth = 2.0;

// The corners of a mark at `at` pointing `direction` degrees clockwise from north: a closed
// outline for the filled shapes; for a cross, the ends of its two lines (0 to 1, 2 to 3).
std::array<ScreenPoint, 4> MarkOutline(ScreenPoint at, int32_t direction, MarkShape shape);

}  // namespace tavrine
