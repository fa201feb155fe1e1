/*
 * Stretches an image over a rectangle and returns the pixels of one box of the result.
 * ResampledImage maps each box pixel back into the image and either takes the one image pixel
 * there or averages several bilinear reads, which Channels sums up and WordOf packs into a word.
 * The words are premultiplied throughout, so they can be averaged channel by channel without
 * transparent pixels tinting the result.
 */
#include "picture/image_resampling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tavrine {

namespace {

// Reads beyond an edge repeat the edge pixel. The size must be at least 1, which ResampledImage
// checks beforehand.
int32_t Clamped(int64_t index, int32_t size) {
  return static_cast<int32_t>(std::clamp<int64_t>(index, 0, size - 1));
}

// The premultiplied channels of a read between pixels, `x` and `y` in image pixels with pixel
// centres at +0.5.
struct Channels {
  double a = 0.0, r = 0.0, g = 0.0, b = 0.0;
  void Add(uint32_t word, double weight) {
    a += weight * (word >> 24);
    r += weight * (word >> 16 & 0xFF);
    g += weight * (word >> 8 & 0xFF);
    b += weight * (word & 0xFF);
  }
};

void AddBilinear(const MapBackground& image, double x, double y, double weight, Channels& sum) {
  // Shifted so that whole numbers fall on pixel centres: an x of 2.25 becomes 1.75, which takes a
  // quarter of column 1 and three quarters of column 2.
  const double sx = x - 0.5, sy = y - 0.5;
  // Floor, not a plain cast: -0.25 must give column -1 with a fraction of 0.75, while a cast would
  // give column 0 and a negative weight.
  const double fx0 = std::floor(sx), fy0 = std::floor(sy);
  const double fx = sx - fx0, fy = sy - fy0;
  const auto x0 = static_cast<int64_t>(fx0), y0 = static_cast<int64_t>(fy0);
  const auto at = [&](int64_t column, int64_t row) {
    return image.argb[static_cast<std::size_t>(Clamped(row, image.height)) * image.width +
                      Clamped(column, image.width)];
  };
  sum.Add(at(x0, y0), weight * (1 - fx) * (1 - fy));
  sum.Add(at(x0 + 1, y0), weight * fx * (1 - fy));
  sum.Add(at(x0, y0 + 1), weight * (1 - fx) * fy);
  sum.Add(at(x0 + 1, y0 + 1), weight * fx * fy);
}

uint32_t WordOf(const Channels& c) {
  const auto channel = [](double value) {
    // The clamp keeps a rounding excess from spilling into the neighbouring channel's bits.
    return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

MapBackground ResampledImage(const MapBackground& image, const ScreenRect& rect, PixelBox box,
                             ImageSmoothing smoothing) {
  MapBackground out;
  if (box.width <= 0 || box.height <= 0) return out;
  out.width = box.width;
  out.height = box.height;
  out.argb.assign(static_cast<std::size_t>(box.width) * box.height, 0);
  // Nothing to stretch leaves the whole box transparent, and the divisions below never meet a zero
  // size.
  if (image.width <= 0 || image.height <= 0 || !(rect.width > 0.0) || !(rect.height > 0.0)) {
    return out;
  }
  // Image pixels per picture pixel: 300 across 100 give 3, hence three reads across. The cap of 4
  // limits a picture pixel to 16 reads.
  const double xScale = image.width / rect.width, yScale = image.height / rect.height;
  // Shrunk images are read a few times per picture pixel, so that no detail flickers in or out.
  const int xReads = smoothing == ImageSmoothing::kSmooth
                         ? std::clamp(static_cast<int>(std::ceil(xScale)), 1, 4)
                         : 1;
  const int yReads = smoothing == ImageSmoothing::kSmooth
                         ? std::clamp(static_cast<int>(std::ceil(yScale)), 1, 4)
                         : 1;
  const double weight = 1.0 / (xReads * yReads);
  for (int32_t row = 0; row < box.height; ++row) {
    const double centreY = box.top + row + 0.5;
    // The far edge is excluded, so a pixel centred exactly on the seam of two adjoining rectangles
    // belongs to just one of them.
    if (centreY < rect.top || centreY >= rect.Bottom()) continue;
    for (int32_t column = 0; column < box.width; ++column) {
      const double centreX = box.left + column + 0.5;
      if (centreX < rect.left || centreX >= rect.Right()) continue;
      uint32_t& word = out.argb[static_cast<std::size_t>(row) * box.width + column];
      if (smoothing == ImageSmoothing::kBlocks) {
        // Rounding in the scaling may reach the image's width or height, hence the clamping in the
        // read below.
        const auto x = static_cast<int64_t>(std::floor((centreX - rect.left) * xScale));
        const auto y = static_cast<int64_t>(std::floor((centreY - rect.top) * yScale));
        word = image.argb[static_cast<std::size_t>(Clamped(y, image.height)) * image.width +
                          Clamped(x, image.width)];
        continue;
      }
      Channels sum;
      for (int j = 0; j < yReads; ++j) {
        // The reads are spread evenly inside the pixel: two of them fall at a quarter and three
        // quarters of its height.
        const double y = (box.top + row + (j + 0.5) / yReads - rect.top) * yScale;
        for (int i = 0; i < xReads; ++i) {
          const double x = (box.left + column + (i + 0.5) / xReads - rect.left) * xScale;
          AddBilinear(image, x, y, weight, sum);
        }
      }
      word = WordOf(sum);
    }
  }
  return out;
}

}  // namespace tavrine
