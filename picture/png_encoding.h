#pragma once

#include <string>

#include "picture/picture_subject.h"

namespace tavrine {

// Compressed for pictures that shrink (a map image), stored as they are where speed counts
// more than size (a grid of cells, small and noisy).
enum class PngPacking { kCompressed, kStored };

// The bytes of a PNG of `image` (ARGB32 words, premultiplied), in straight RGBA as PNG keeps it;
// empty for an image without pixels.
std::string EncodeArgbAsPng(const MapBackground& image, PngPacking packing);

}  // namespace tavrine
