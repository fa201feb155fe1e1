#include "picture/png_encoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodeArgbAsPng(const MapBackground& image) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  if (image.width <= 0 || image.height <= 0 || image.argb.size() < pixels) return {};
  std::vector<uint8_t> rgba(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    const uint32_t word = image.argb[i];
    const uint32_t alpha = word >> 24;
    // Back from premultiplied, rounded to the nearest; a colour above its alpha is cut.
    const auto straight = [alpha](uint32_t c) {
      return static_cast<uint8_t>(
          alpha == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha));
    };
    rgba[i * 4] = straight(word >> 16 & 0xFF);
    rgba[i * 4 + 1] = straight(word >> 8 & 0xFF);
    rgba[i * 4 + 2] = straight(word & 0xFF);
    rgba[i * 4 + 3] = static_cast<uint8_t>(alpha);
  }
  std::string png;
  if (stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, rgba.data(),
                             image.width * 4) == 0) {
    return {};
  }
  return png;
}
