#pragma once

#include <cstdint>
#include <vector>

#include "picture/picture_subject.h"

namespace tavrine {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The shape tells bikes and vehicles without a TYPE apart from the rest even where colours are
// hard to tell apart.
enum class MarkShape { kArrow, kBikeDiamond, kUnknownCross };

struct MarkStyle {
  Rgb colour;
  MarkShape shape = MarkShape::kArrow;
};

// Colours of the picture's furniture; no TYPE is ever drawn in one of them.
namespace picture_colours {
inline constexpr Rgb kBackground{255, 255, 255};
inline constexpr Rgb kOffMap{236, 236, 236};
inline constexpr Rgb kMapFill{250, 247, 238};
inline constexpr Rgb kMapOutline{110, 110, 110};
inline constexpr Rgb kChosenRect{20, 20, 20};
inline constexpr Rgb kText{30, 30, 30};
inline constexpr Rgb kBike{204, 0, 153};
inline constexpr Rgb kUnknownType{150, 150, 150};
// The objects already standing in the world, beneath the build's vehicles.
inline constexpr Rgb kWorldObject{178, 170, 152};
}  // namespace picture_colours

// The style of a TYPE index: every bike TYPE shares one colour and shape; an index that names no
// TYPE (-1 included) is the unknown style; the other TYPEs take the palette in turn.
MarkStyle StyleOfType(const std::vector<PictureType>& types, int32_t typeIndex);

// A zone's colour as the background paints it (map/pale_shade.h).
Rgb PaleZoneColour(const ZoneMark& zone);

}  // namespace tavrine
