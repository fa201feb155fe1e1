#pragma once

#include <cstdint>

#include "picture/map_transform.h"
#include "picture/picture_canvas.h"
#include "picture/picture_subject.h"

namespace tavrine {

// A block of whole picture pixels.
struct PixelBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The pixels of `image` stretched over `rect` that fall into `box`, one word per picture pixel
// of the box (row by row from its top), transparent where the rectangle does not cover a
// pixel's centre. Smoothing reads between the image's pixels (bilinear, the edge pixels
// repeated outward) and averages several reads per picture pixel where the image is shrunk;
// blocks take the image pixel under each picture pixel's centre. For renderers whose own
// stretching differs from system to system.
MapBackground ResampledImage(const MapBackground& image, const ScreenRect& rect, PixelBox box,
                             ImageSmoothing smoothing);

}  // namespace tavrine
