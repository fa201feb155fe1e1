// The ground mask reader: any bytes are read as a PNG or refused with a reason, never more
// pixels than the limit; a mask read is stretched over the map bounds so that every point finds
// the ground of its pixel, and the pixels of the whole map count once each.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "map/png_reader.h"
#include "placement/ground_mask.h"
#include "placement/map_background.h"
#include "tests/fuzz/fuzz_support.h"

namespace tavrine {

namespace {

constexpr MapRange kBounds{-100.0f, 900.0f, 50.0f, 550.0f};

void CheckMask(const RgbaImage& image) {
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  FUZZ_CHECK(int64_t{image.width} * image.height <= kMaxPngPixels);
  FUZZ_CHECK(image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4);
  const GroundMask mask(image, kBounds);
  FUZZ_CHECK(mask.SharesWithin(kBounds).Total() == int64_t{image.width} * image.height);
  // The corners of the map are the corner pixels, north up; points beyond are held inside.
  FUZZ_CHECK(mask.At(kBounds.xMin, kBounds.yMax) == mask.Pixel(0, 0));
  FUZZ_CHECK(mask.At(kBounds.xMax, kBounds.yMin) == mask.Pixel(image.width - 1, image.height - 1));
  FUZZ_CHECK(mask.At(-1e30, 1e30) == mask.Pixel(0, 0));
  for (int32_t i = 0; i < 16; ++i) {
    const int32_t column = (i * 7919) % image.width;
    const int32_t row = (i * 104729) % image.height;
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(row) * image.width + column) * 4];
    FUZZ_CHECK(mask.Pixel(column, row) == GroundOfColour(p[0], p[1], p[2], p[3]));
    // The centre of the pixel in map units finds that pixel.
    const double x = kBounds.xMin + (column + 0.5) * (kBounds.xMax - kBounds.xMin) / image.width;
    const double y = kBounds.yMax - (row + 0.5) * (kBounds.yMax - kBounds.yMin) / image.height;
    FUZZ_CHECK(mask.At(x, y) == mask.Pixel(column, row));
  }
  const RgbaImage pale = PaleGroundImage(mask);
  FUZZ_CHECK(pale.width == std::min(image.width, kPaleGroundSide));
  FUZZ_CHECK(pale.height == std::min(image.height, kPaleGroundSide));
  FUZZ_CHECK(pale.rgba.size() == static_cast<std::size_t>(pale.width) * pale.height * 4);
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string errorText;
  const std::optional<RgbaImage> image = ReadPngBytes(std::span(data, size), errorText);
  if (image) {
    FUZZ_CHECK(errorText.empty());
    CheckMask(*image);
  } else {
    FUZZ_CHECK(!errorText.empty());
  }
  return 0;
}
