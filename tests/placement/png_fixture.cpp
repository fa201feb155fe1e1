/*
 * Paints grounds as opaque RGBA pixels, encodes an image to PNG bytes in memory, and finds test
 * files below the checkout.
 */
#include "png_fixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tests/support/checkout_paths.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

RgbaImage MaskImage(int32_t width, int32_t height, const std::vector<Ground>& grounds) {
  RgbaImage image;
  image.width = width;
  image.height = height;
  for (const Ground ground : grounds) {
    // Land comes out as 255, 255, 255, water as 0, 0, 255 and nowhere as 0, 0, 0; green repeats
    // red.
    const uint8_t red = ground == Ground::kLand ? 255 : 0;
    const uint8_t blue = ground == Ground::kNowhere ? 0 : 255;
    image.rgba.insert(image.rgba.end(), {red, red, blue, 255});
  }
  return image;
}

std::string PngBytesOf(const RgbaImage& image) {
  std::string bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        // Appending keeps the bytes in order however many pieces the writer hands over; the
        // context is the result string.
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
      },
      &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4);
  return bytes;
}

std::string FixtureBytes(const std::string& name) {
  return ReadFileBytes(CheckoutPath("tests/placement/fixtures/") + name);
}

std::string SampleDataPath(const std::string& name) {
  return CheckoutPath("data/") + name;
}

}  // namespace tavrine
