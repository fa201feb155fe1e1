#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "map/rgba_image.h"

namespace tavrine {

// The most pixels a PNG may claim: the claim is refused before anything is decoded, since a
// file of a few hundred bytes can claim 100,000 x 100,000 pixels. 25 million pixels is a 5000 x
// 5000 map; its decoding takes at most about 300 MB for a moment (16-bit RGBA), 100 MB after.
inline constexpr int64_t kMaxPngPixels = 25'000'000;
// The largest PNG file read, well above any PNG of kMaxPngPixels.
inline constexpr int64_t kMaxPngFileBytes = int64_t{256} << 20;
// The largest block the decoder may take at once: twice the largest file (its compressed data
// grows by doubling) covers every PNG within the limits above; a chunk that claims more than
// its file holds is refused as damaged instead of reserving memory for it.
inline constexpr std::size_t kMaxPngAllocationBytes = std::size_t{2} * kMaxPngFileBytes;

// Reads a PNG of any kind an image editor writes (8- or 16-bit, palette, grey, with or without
// alpha) as 8-bit RGBA. Empty, with errorText saying why, for anything else: a file that cannot
// be read, is not a PNG, is damaged or cut short, has no pixels or claims too many.
std::optional<RgbaImage> ReadPngFile(const std::string& path, std::string& errorText);
std::optional<RgbaImage> ReadPngBytes(std::span<const uint8_t> bytes, std::string& errorText);

}  // namespace tavrine
