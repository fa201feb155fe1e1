#pragma once

// clang-format off
#include <windows.h>
#include <gdiplus.h>
// clang-format on

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "picture/picture_canvas.h"

namespace tavrine {

// The picture canvas on a GDI+ Graphics, for PNG and the window's image on Windows. Shapes and
// text are asked for antialiased (Wine draws shapes without it); pixel centres lie at +0.5 as
// on the other canvases.
class GdiplusCanvas : public PictureCanvas {
 public:
  // Draws on `graphics`, which covers a picture of `size`.
  GdiplusCanvas(Gdiplus::Graphics& graphics, PictureSize size);
  ~GdiplusCanvas() override;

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
  Gdiplus::Font& FontOf(const TextStyle& style);

  Gdiplus::Graphics& graphics_;
  std::unique_ptr<Gdiplus::FontFamily> family_;
  std::unique_ptr<Gdiplus::StringFormat> format_;
  std::map<std::pair<double, bool>, std::unique_ptr<Gdiplus::Font>> fonts_;
  std::vector<Gdiplus::GraphicsState> clips_;
  // The bounds of the clip in force, the whole picture first; one more per pushed clip.
  std::vector<ScreenRect> clipBounds_;
};

}  // namespace tavrine
