#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "picture/map_transform.h"
#include "picture/mark_style.h"
#include "picture/picture_subject.h"

namespace tavrine {

enum class TextAlign { kLeft, kCentre, kRight };

struct TextStyle {
  double size = 11.0;  // the em size in pixels
  bool bold = false;
};

// How an image's pixels are spread over a larger rectangle: smoothed for a photo-like map,
// each pixel a sharp block for a grid of cells.
enum class ImageSmoothing { kSmooth, kBlocks };

// A vehicle's mark in picture pixels, pointing `direction` degrees clockwise from north.
struct ScreenMark {
  ScreenPoint at;
  int32_t direction = 0;
};

// What the map picture is drawn with: each renderer (raster, vector) implements these few
// operations, so that one painter places everything and every output shows the same picture.
// Coordinates are picture pixels, x to the right and y down, a pixel's centre at +0.5.
class PictureCanvas {
 public:
  virtual ~PictureCanvas() = default;

  virtual void FillRect(const ScreenRect& rect, Rgb colour) = 0;
  // A line of `lineWidth` centred on the rectangle's edges.
  virtual void StrokeRect(const ScreenRect& rect, Rgb colour, double lineWidth) = 0;
  virtual void StrokeLine(ScreenPoint from, ScreenPoint to, Rgb colour, double lineWidth) = 0;
  // Marks of one style, in the order given, each of the outline MarkOutline gives.
  virtual void DrawMarks(const MarkStyle& style, std::span<const ScreenMark> marks) = 0;
  // `image` (MapBackground's ARGB32 words) stretched over `rect`.
  virtual void DrawImage(const MapBackground& image, const ScreenRect& rect,
                         ImageSmoothing smoothing) = 0;
  // UTF-8 text whose baseline starts, centres or ends at `anchor`.
  virtual void DrawText(std::string_view utf8, ScreenPoint anchor, TextAlign align,
                        const TextStyle& style, Rgb colour) = 0;
  // How far the text advances, in pixels.
  virtual double TextWidth(std::string_view utf8, const TextStyle& style) = 0;
  // Drawing until the matching PopClip stays inside `rect` and every clip pushed before it.
  virtual void PushClip(const ScreenRect& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace tavrine
