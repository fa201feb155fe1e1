/*
 * Makes the image that lies beneath the marks of the map picture. BackgroundFor chooses: ZonesOver
 * tints a copy of the map image, PaleGroundImage draws the mask when there is no map image. Both
 * pick mask pixels by scaling row and column, and both take their colours from PaleColourOf.
 * Images are handed on as shared pointers to const, so one image can serve several holders without
 * a copy.
 */
#include "placement/map_background.h"

#include <algorithm>
#include <array>
#include <optional>

#include "map/pale_shade.h"
#include "map/png_reader.h"
#include "placement/placement_messages.h"

namespace tavrine {

namespace {

// Pale enough that every TYPE's marks stand out on them.
constexpr std::array<std::array<uint8_t, 4>, kGroundKinds> kPaleColours = {{
    {214, 214, 214, 255},  // nowhere: grey
    {238, 236, 214, 255},  // land: sand
    {204, 224, 246, 255},  // water: light blue
}};

// Caps one side without regard to the other, so proportions may change: a mask of 4096 by 1024
// becomes 2048 by 1024.
int32_t SampledSide(int32_t side) {
  return std::min(side, kPaleGroundSide);
}

// `zones` must be the list the mask was built with, in the same order, since the region's number
// picks the zone.
std::array<uint8_t, 4> PaleColourOf(Region region, std::span<const ZoneColour> zones) {
  if (region < kFirstZoneRegion) return kPaleColours[region];
  const MaskColour& c = zones[region - kFirstZoneRegion].colour;
  return {PaleShade(c.red), PaleShade(c.green), PaleShade(c.blue), 255};
}

// The map image with the zones' pixels of the mask mixed half and half with their pale colours.
std::shared_ptr<const RgbaImage> ZonesOver(const RgbaImage& mapImage, const GroundMask& mask,
                                           std::span<const ZoneColour> zones) {
  // Works on a copy, as the caller's image is const and may be shared.
  auto image = std::make_shared<RgbaImage>(mapImage);
  for (int32_t row = 0; row < image->height; ++row) {
    // Multiplied in 64 bits, as two large sides could overflow 32. The result stays below the
    // mask's height: row 999 of 1000 on a mask of 250 rows gives 249. Scaling by size alone takes
    // for granted that both images cover the same area.
    const auto maskRow = static_cast<int32_t>(int64_t{row} * mask.Height() / image->height);
    for (int32_t column = 0; column < image->width; ++column) {
      const auto maskColumn = static_cast<int32_t>(int64_t{column} * mask.Width() / image->width);
      const Region region = mask.PixelRegion(maskColumn, maskRow);
      if (region < kFirstZoneRegion) continue;
      const std::array<uint8_t, 4> pale = PaleColourOf(region, zones);
      uint8_t* pixel = &image->rgba[(static_cast<std::size_t>(row) * image->width + column) * 4];
      // Red, green and blue are averaged, 100 and 200 giving 150; the alpha of the map image
      // stays.
      for (std::size_t part = 0; part < 3; ++part) {
        pixel[part] = static_cast<uint8_t>((pixel[part] + pale[part]) / 2);
      }
    }
  }
  return image;
}

}  // namespace

RgbaImage PaleGroundImage(const GroundMask& mask, std::span<const ZoneColour> zones) {
  RgbaImage image;
  image.width = SampledSide(mask.Width());
  image.height = SampledSide(mask.Height());
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  uint8_t* out = image.rgba.data();
  for (int32_t row = 0; row < image.height; ++row) {
    // A side within the cap is taken pixel by pixel; one of 4096 gives every second pixel.
    const auto maskRow = static_cast<int32_t>(int64_t{row} * mask.Height() / image.height);
    for (int32_t column = 0; column < image.width; ++column) {
      const auto maskColumn = static_cast<int32_t>(int64_t{column} * mask.Width() / image.width);
      const std::array<uint8_t, 4> colour =
          PaleColourOf(mask.PixelRegion(maskColumn, maskRow), zones);
      // std::copy returns the position after the last byte written, which is where the next pixel
      // starts.
      out = std::copy(colour.begin(), colour.end(), out);
    }
  }
  return image;
}

std::shared_ptr<const RgbaImage> ReadMapImage(const std::string& path, Message& error) {
  std::string errorText;
  std::optional<RgbaImage> image = ReadPngFile(path, errorText);
  if (!image) {
    // `error` is written on this path only; on success it keeps what it held.
    error = PlacementMessage::CannotReadMapImage(path, errorText);
    return nullptr;
  }
  return std::make_shared<const RgbaImage>(std::move(*image));
}

std::shared_ptr<const RgbaImage> BackgroundFor(std::shared_ptr<const RgbaImage> mapImage,
                                               const GroundMask* mask,
                                               std::span<const ZoneColour> zones) {
  // Tinting needs the map image, the mask and at least one zone; otherwise a map image is passed
  // on as it is.
  if (mapImage && mask != nullptr && !zones.empty()) return ZonesOver(*mapImage, *mask, zones);
  if (mapImage) return mapImage;
  if (mask != nullptr) return std::make_shared<const RgbaImage>(PaleGroundImage(*mask, zones));
  return nullptr;
}

}  // namespace tavrine
