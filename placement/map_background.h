#pragma once

#include <memory>
#include <span>
#include <string>

#include "config/message.h"
#include "map/rgba_image.h"
#include "placement/ground_mask.h"

namespace tavrine {

// The mask's ground in pale colours, for a map picture that has no map image: at most
// kPaleGroundSide pixels along a side (a larger mask is sampled), enough for any zoom of the
// picture and small beside the mask.
inline constexpr int32_t kPaleGroundSide = 2048;
// With zones, their pixels take the zone's colour made pale instead of their ground's.
RgbaImage PaleGroundImage(const GroundMask& mask, std::span<const ZoneColour> zones = {});

// The map image of the settings, read as the mask is. Null, with the message list's line in
// `error`, when it cannot be read.
std::shared_ptr<const RgbaImage> ReadMapImage(const std::string& path, Message& error);

// What the map picture shows beneath its marks: the map image when there is one, else the
// mask's ground in pale colours, else nothing. The zones of the mask are painted over either in
// their pale colours (over the map image half see-through).
std::shared_ptr<const RgbaImage> BackgroundFor(std::shared_ptr<const RgbaImage> mapImage,
                                               const GroundMask* mask,
                                               std::span<const ZoneColour> zones = {});

}  // namespace tavrine
