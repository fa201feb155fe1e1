/*
 * Packs RGBA bytes into one 32-bit word per pixel, alpha in the top byte and the colours already
 * scaled by it.
 */
#include "picture/background_image.h"

#include <cstddef>

namespace tavrine {

std::shared_ptr<const MapBackground> MakeMapBackground(const RgbaImage* image) {
  if (image == nullptr || image->width <= 0 || image->height <= 0) return nullptr;
  const std::size_t pixels =
      static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
  // Surplus bytes are ignored, but a buffer too short for its stated size gives null, so the loop
  // never reads past its end.
  if (image->rgba.size() < pixels * 4) return nullptr;
  auto background = std::make_shared<MapBackground>();
  background->width = image->width;
  background->height = image->height;
  background->argb.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    const uint8_t* rgba = &image->rgba[i * 4];
    const uint32_t alpha = rgba[3];
    // Premultiplied, rounded to the nearest: what cairo expects of its words.
    const auto premultiplied = [alpha](uint32_t c) { return (c * alpha + 127) / 255; };
    // Half-transparent red, 255 0 0 with alpha 128, becomes 0x80800000: (255 * 128 + 127) / 255 is
    // 128.
    background->argb[i] = alpha << 24 | premultiplied(rgba[0]) << 16 | premultiplied(rgba[1]) << 8 |
                          premultiplied(rgba[2]);
  }
  return background;
}

}  // namespace tavrine
