/*
 * Declares a canvas that keeps no drawing state of its own: colour, font and clip all live in the
 * cairo context it is given.
 */
#pragma once

#include <cairo.h>

#include "picture/picture_canvas.h"

namespace tavrine {

// The picture canvas on a cairo context, for PNG and the window's image on Linux.
class CairoCanvas : public PictureCanvas {
 public:
  // The caller keeps ownership of the context and must keep it alive as long as the canvas.
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

  void FillRect(const ScreenRect& rect, Rgb colour) override;
  void StrokeRect(const ScreenRect& rect, Rgb colour, double lineWidth) override;
  void StrokeLine(ScreenPoint from, ScreenPoint to, Rgb colour, double lineWidth) override;
  void DrawMarks(const MarkStyle& style, std::span<const ScreenMark> marks) override;
  void DrawImage(const MapBackground& image, const ScreenRect& rect,
                 ImageSmoothing smoothing) override;
  void DrawText(std::string_view utf8, ScreenPoint anchor, TextAlign align, const TextStyle& style,
                Rgb colour) override;
  double TextWidth(std::string_view utf8, const TextStyle& style) override;
  void PushClip(const ScreenRect& rect) override;
  void PopClip() override;

 private:
  // This and UseFont change the context for later calls too, so call them right before the drawing
  // that needs them.
  void SetColour(Rgb colour);
  void UseFont(const TextStyle& style);

  cairo_t* cr_;
};

}  // namespace tavrine
