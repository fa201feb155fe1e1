/*
 * Picks each mark's colour and shape from its TYPE index and the bike flag alone, so the map and
 * the legend agree without sharing any state. Palette colours come first, then computed hues.
 */
#include "picture/mark_style.h"

#include "map/pale_shade.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace tavrine {

namespace {

// Strong colours that stay apart from each other, from the bike magenta, from the unknown grey
// and on the light map.
constexpr std::array<Rgb, 10> kPalette{{
    {31, 119, 180},
    {255, 127, 14},
    {44, 160, 44},
    {214, 39, 40},
    {148, 103, 189},
    {140, 86, 75},
    {23, 190, 207},
    {188, 189, 34},
    {0, 0, 128},
    {128, 64, 0},
}};

// Past the palette: hues a golden angle apart, so that neighbouring TYPEs still differ.
Rgb GeneratedColour(std::size_t rank) {
  // In sixths of the colour circle, from 0 to below 6, so the default case below is the last
  // sixth. Rank 1 gives 137.508 / 60 = 2.29, a green with some blue.
  const double hue = std::fmod(static_cast<double>(rank) * 137.508, 360.0) / 60.0;
  const double value = 0.8;
  const double chroma = value * 0.85;
  const double x = chroma * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
  double red = 0.0, green = 0.0, blue = 0.0;
  switch (static_cast<int>(hue)) {
    case 0:
      red = chroma, green = x;
      break;
    case 1:
      red = x, green = chroma;
      break;
    case 2:
      green = chroma, blue = x;
      break;
    case 3:
      green = x, blue = chroma;
      break;
    case 4:
      red = x, blue = chroma;
      break;
    default:
      red = chroma, blue = x;
      break;
  }
  // Lifts all channels by 0.12, so none falls below 30 of 255.
  const double base = value - chroma;
  const auto channel = [base](double c) { return static_cast<uint8_t>((c + base) * 255.0); };
  return {channel(red), channel(green), channel(blue)};
}

}  // namespace

MarkStyle StyleOfType(const std::vector<PictureType>& types, int32_t typeIndex) {
  // The negative test must come first, as the cast would turn -1 into a huge index.
  if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= types.size()) {
    return {picture_colours::kUnknownType, MarkShape::kUnknownCross};
  }
  if (types[typeIndex].isBike) return {picture_colours::kBike, MarkShape::kBikeDiamond};
  const auto rank = static_cast<std::size_t>(typeIndex);
  // Bikes keep their place in the count: after a car and a bike, the third TYPE takes kPalette[2].
  // Index 10 is the first generated colour, rank 0.
  const Rgb colour =
      rank < kPalette.size() ? kPalette[rank] : GeneratedColour(rank - kPalette.size());
  return {colour, MarkShape::kArrow};
}

Rgb PaleZoneColour(const ZoneMark& zone) {
  return {PaleShade(zone.red), PaleShade(zone.green), PaleShade(zone.blue)};
}

}  // namespace tavrine
