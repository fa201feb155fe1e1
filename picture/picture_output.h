#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/map_transform.h"
#include "picture/picture_format.h"
#include "picture/placement_collector.h"

namespace tavrine {

// Whether a picture of `size` can be drawn: at least one pixel, at most 32767 each way.
bool ValidPictureSize(PictureSize size);

// Draws the picture into pixels in cairo's ARGB32 layout, which is also the layout of
// QImage::Format_ARGB32_Premultiplied: one native-endian 32-bit word per pixel, alpha in the top
// byte, colours premultiplied; rows `stride` bytes apart (at least 4 * width). False when the
// pixels could not be drawn.
bool RenderIntoPixels(const PlacementCollector& collector, PictureSize size, const MapView& view,
                      unsigned char* pixels, int32_t stride);

// The picture as width * height ARGB32 words, row by row from the top; empty when it could not
// be drawn.
std::vector<uint32_t> RenderPixels(const PlacementCollector& collector, PictureSize size,
                                   const MapView& view = {});

// The bytes of the picture file, PNG or SVG as the path's extension says; on failure errorText
// says why.
bool EncodePicture(const PlacementCollector& collector, PictureSize size, const MapView& view,
                   const std::string& path, std::string& bytes, std::string& errorText);
// Writes encoded picture bytes to `path`, whole or not at all.
bool WritePictureBytes(const std::string& bytes, const std::string& path, std::string& errorText);

// Writes the picture as PNG or SVG, as the path's extension says. The file appears only when it
// was written whole; an earlier file of that name is replaced only then. On failure errorText
// says why.
bool WritePicture(const PlacementCollector& collector, PictureSize size, const MapView& view,
                  const std::string& path, std::string& errorText);

}  // namespace tavrine
