#pragma once

#include <memory>
#include <string>

#include "map/rgba_image.h"
#include "placement/ground_mask.h"

// The mask's ground in pale colours, for a map picture that has no map image: at most
// kPaleGroundSide pixels along a side (a larger mask is sampled), enough for any zoom of the
// picture and small beside the mask.
inline constexpr int32_t kPaleGroundSide = 2048;
RgbaImage PaleGroundImage(const GroundMask& mask);

// The map image of the settings, read as the mask is. Null, with the message list's line in
// errorLine, when it cannot be read.
std::shared_ptr<const RgbaImage> ReadMapImage(const std::string& path, std::string& errorLine);

// What the map picture shows beneath its marks: the map image when there is one, else the
// mask's ground in pale colours, else nothing.
std::shared_ptr<const RgbaImage> BackgroundFor(std::shared_ptr<const RgbaImage> mapImage,
                                               const GroundMask* mask);
