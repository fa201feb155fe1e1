#pragma once

#include <string>

#include "picture/picture_canvas.h"

namespace tavrine {

// The picture canvas as SVG text, written by hand: no toolkit, the same on every system. Marks
// are uses of three shapes defined once, images are embedded PNG. Text is left to the viewer's
// sans-serif font, so its widths are estimates.
class SvgCanvas : public PictureCanvas {
 public:
  explicit SvgCanvas(PictureSize size);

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

  // The whole document; clips left open are closed. The canvas is spent afterwards.
  std::string Finish();

 private:
  void Number(double value);
  void Attribute(const char* name, double value);
  void ColourAttribute(const char* name, Rgb colour);
  void RectAttributes(const ScreenRect& rect);

  std::string text_;
  int clipsMade_ = 0;
  int clipsOpen_ = 0;
};

}  // namespace tavrine
