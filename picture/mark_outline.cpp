/*
 * Finds a mark's four points by laying out each shape along a forward and a sideways unit vector,
 * both turned by the direction.
 */
#include "picture/mark_outline.h"

#include <cmath>
#include <numbers>

namespace tavrine {

std::array<ScreenPoint, 4> MarkOutline(ScreenPoint at, int32_t direction, MarkShape shape) {
  const double radians = direction * std::numbers::pi / 180.0;
  // Screen y grows downward, so north is negative y. Direction 90 gives forward (1, 0) and side
  // (0, 1), the mark's right.
  const double forwardX = std::sin(radians), forwardY = -std::cos(radians);
  const double sideX = -forwardY, sideY = forwardX;
  const auto point = [&](double ahead, double aside) {
    return ScreenPoint{at.x + forwardX * ahead + sideX * aside,
                       at.y + forwardY * ahead + sideY * aside};
  };
  switch (shape) {
    case MarkShape::kArrow:
      // The third point, only half as far back, notches the arrow's tail.
      return {point(kMarkHalfLength, 0.0), point(-kMarkHalfLength, kMarkHalfWidth),
              point(-kMarkHalfLength * 0.5, 0.0), point(-kMarkHalfLength, -kMarkHalfWidth)};
    case MarkShape::kBikeDiamond:
      return {point(kMarkHalfLength, 0.0), point(0.0, kMarkHalfWidth * 0.7),
              point(-kMarkHalfLength, 0.0), point(0.0, -kMarkHalfWidth * 0.7)};
    case MarkShape::kUnknownCross:
      break;
  }
  // Opposite corners are neighbours in the array, so each pair makes one diagonal.
  return {point(kMarkHalfWidth, kMarkHalfWidth), point(-kMarkHalfWidth, -kMarkHalfWidth),
          point(kMarkHalfWidth, -kMarkHalfWidth), point(-kMarkHalfWidth, kMarkHalfWidth)};
}

}  // namespace tavrine
