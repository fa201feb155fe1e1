#include "picture/image_resampling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tavrine {

namespace {

// Opaque grey of level `v`, as the ARGB32 words hold it.
constexpr uint32_t Grey(uint32_t v) {
  return 0xFF000000u | v << 16 | v << 8 | v;
}

MapBackground Image(int32_t width, int32_t height, std::vector<uint32_t> words) {
  MapBackground image;
  image.width = width;
  image.height = height;
  image.argb = std::move(words);
  return image;
}

uint32_t Level(uint32_t word) {
  return word & 0xFF;
}

// A 2 x 1 image over 8 x 2 pixels: blocks take the image pixel under each pixel's centre.
TEST(ResampledImage, BlocksTakeThePixelUnderEachCentre) {
  const MapBackground image = Image(2, 1, {Grey(10), Grey(200)});
  const MapBackground out =
      ResampledImage(image, {0.0, 0.0, 8.0, 2.0}, {0, 0, 8, 2}, ImageSmoothing::kBlocks);
  ASSERT_EQ(out.argb.size(), 16u);
  for (int32_t x = 0; x < 8; ++x) {
    EXPECT_EQ(Level(out.argb[x]), x < 4 ? 10u : 200u) << x;
    EXPECT_EQ(out.argb[8 + x], out.argb[x]);
  }
}

// Smoothing reads between pixel centres and repeats the edge pixels outward.
TEST(ResampledImage, SmoothingBlendsBetweenCentresEdgesRepeat) {
  const MapBackground image = Image(2, 1, {Grey(0), Grey(200)});
  const MapBackground out =
      ResampledImage(image, {0.0, 0.0, 8.0, 1.0}, {0, 0, 8, 1}, ImageSmoothing::kSmooth);
  // Image centres lie at picture x 2 and 6; pixel centres at 0.5, 1.5, ...
  const uint32_t expected[] = {0, 0, 25, 75, 125, 175, 200, 200};
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(Level(out.argb[x]), expected[x]) << x;
  EXPECT_EQ(out.argb[3] >> 24, 0xFFu);
}

// Shrunk, several reads per pixel average the image instead of picking some of its pixels.
TEST(ResampledImage, ShrinkingAverages) {
  const MapBackground image = Image(4, 1, {Grey(0), Grey(200), Grey(0), Grey(200)});
  const MapBackground out =
      ResampledImage(image, {0.0, 0.0, 1.0, 1.0}, {0, 0, 1, 1}, ImageSmoothing::kSmooth);
  EXPECT_NEAR(static_cast<double>(Level(out.argb[0])), 100.0, 1.0);
}

// Only the box is made; pixels whose centre the rectangle does not cover stay clear.
TEST(ResampledImage, OutsideTheRectangleIsClearTheBoxMayStartAnywhere) {
  const MapBackground image = Image(1, 1, {Grey(90)});
  const MapBackground out =
      ResampledImage(image, {10.0, 20.0, 3.0, 2.0}, {9, 19, 5, 4}, ImageSmoothing::kSmooth);
  ASSERT_EQ(out.width, 5);
  ASSERT_EQ(out.height, 4);
  for (int32_t y = 0; y < 4; ++y) {
    for (int32_t x = 0; x < 5; ++x) {
      const bool inside = x >= 1 && x <= 3 && y >= 1 && y <= 2;
      EXPECT_EQ(out.argb[y * 5 + x], inside ? Grey(90) : 0u) << x << ", " << y;
    }
  }
}

}  // namespace

}  // namespace tavrine
