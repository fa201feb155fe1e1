/*
 * Draws the picture with GDI+ on a Graphics that belongs to the caller. The constructor sets the
 * half-pixel shift and the quality modes on which the drawing methods rely. Clips nest as a stack
 * of saved graphics states beside a stack of their bounds, which DrawImage reads to resample only
 * what can be seen. Fonts are made at first use and kept for the canvas's life, and text is left
 * out when no font family was found.
 */
#include "picture/gdiplus_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "config/utf8_wide_windows.h"
#include "picture/image_resampling.h"
#include "picture/mark_outline.h"

namespace tavrine {

namespace {

// Full opacity, which FillRect counts on when it copies instead of blending.
Gdiplus::Color ColourOf(Rgb colour) {
  return Gdiplus::Color(255, colour.red, colour.green, colour.blue);
}

Gdiplus::RectF RectOf(const ScreenRect& rect) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top),
                        static_cast<Gdiplus::REAL>(rect.width),
                        static_cast<Gdiplus::REAL>(rect.height));
}

Gdiplus::PointF PointOf(ScreenPoint point) {
  return Gdiplus::PointF(static_cast<Gdiplus::REAL>(point.x), static_cast<Gdiplus::REAL>(point.y));
}

// Arial, which every Windows has; where it is missing (Wine), another sans-serif face. Null
// when there is none: the picture then goes without text.
std::unique_ptr<Gdiplus::FontFamily> SansSerifFamily() {
  for (const wchar_t* name :
       {L"Arial", L"Liberation Sans", L"DejaVu Sans", L"Tahoma", L"Microsoft Sans Serif"}) {
    // A FontFamily object can be made for a face that is not installed, so only IsAvailable tells
    // whether the name may be used. The first hit in list order wins.
    auto family = std::make_unique<Gdiplus::FontFamily>(name);
    if (family->IsAvailable()) return family;
  }
  // GDI+ owns this shared object, so the caller gets a clone that its unique_ptr may delete.
  const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
  if (generic == nullptr || !generic->IsAvailable()) return nullptr;
  return std::unique_ptr<Gdiplus::FontFamily>(generic->Clone());
}

// Typographic layout: no padding around the text, which starts exactly where it is put.
std::unique_ptr<Gdiplus::StringFormat> TypographicFormat() {
  // Cloned because the flags are changed below, and the shared format must not change with them.
  const Gdiplus::StringFormat* generic = Gdiplus::StringFormat::GenericTypographic();
  auto format = generic != nullptr ? std::unique_ptr<Gdiplus::StringFormat>(generic->Clone())
                                   : std::make_unique<Gdiplus::StringFormat>();
  // Text stays on one line and is not cut off at the layout's edge. Counting trailing spaces makes
  // the measured width include them, as the advance does on the cairo canvas.
  format->SetFormatFlags(format->GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap |
                         Gdiplus::StringFormatFlagsNoClip |
                         Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
  return format;
}

}  // namespace

// The bounds start with the whole picture, so that clipBounds_.back() is valid before the first
// PushClip.
GdiplusCanvas::GdiplusCanvas(Gdiplus::Graphics& graphics, PictureSize size)
    : graphics_(graphics),
      family_(SansSerifFamily()),
      format_(TypographicFormat()),
      clipBounds_{{0.0, 0.0, static_cast<double>(size.width), static_cast<double>(size.height)}} {
  // GDI+ puts pixel centres on whole coordinates. Moving the drawing half a pixel does what
  // PixelOffsetModeHalf does, also on Wine, which leaves that mode out for filled shapes.
  graphics_.SetPixelOffsetMode(Gdiplus::PixelOffsetModeNone);
  // A rectangle from 10 to 20 moves to 9.5 to 19.5 and so covers exactly the pixels centred on 10
  // to 19.
  graphics_.TranslateTransform(-0.5f, -0.5f);
  graphics_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics_.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
}

// Undoes clips still open, so that the caller's Graphics does not stay clipped once the canvas is
// gone.
GdiplusCanvas::~GdiplusCanvas() {
  while (!clips_.empty()) PopClip();
}

// Needs a family: both callers return early when family_ is null. The reference stays good for the
// canvas's life, since fonts are never dropped from the map.
Gdiplus::Font& GdiplusCanvas::FontOf(const TextStyle& style) {
  // A size and weight not seen before gets an empty pointer here, which is filled just below.
  std::unique_ptr<Gdiplus::Font>& font = fonts_[{style.size, style.bold}];
  if (!font) {
    font = std::make_unique<Gdiplus::Font>(
        family_.get(), static_cast<Gdiplus::REAL>(style.size),
        style.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  }
  return *font;
}

// The colours are opaque: copying them is the same as blending them, and quicker.
void GdiplusCanvas::FillRect(const ScreenRect& rect, Rgb colour) {
  const Gdiplus::SolidBrush brush(ColourOf(colour));
  graphics_.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
  graphics_.FillRectangle(&brush, RectOf(rect));
  // Back to blending, which the soft edges of antialiased marks, lines and text need.
  graphics_.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
}

void GdiplusCanvas::StrokeRect(const ScreenRect& rect, Rgb colour, double lineWidth) {
  const Gdiplus::Pen pen(ColourOf(colour), static_cast<Gdiplus::REAL>(lineWidth));
  graphics_.DrawRectangle(&pen, RectOf(rect));
}

void GdiplusCanvas::StrokeLine(ScreenPoint from, ScreenPoint to, Rgb colour, double lineWidth) {
  const Gdiplus::Pen pen(ColourOf(colour), static_cast<Gdiplus::REAL>(lineWidth));
  graphics_.DrawLine(&pen, PointOf(from), PointOf(to));
}

void GdiplusCanvas::DrawMarks(const MarkStyle& style, std::span<const ScreenMark> marks) {
  const Gdiplus::SolidBrush brush(ColourOf(style.colour));
  const Gdiplus::Pen pen(ColourOf(style.colour), static_cast<Gdiplus::REAL>(kCrossLineWidth));
  for (const ScreenMark& mark : marks) {
    const auto corners = MarkOutline(mark.at, mark.direction, style.shape);
    std::array<Gdiplus::PointF, 4> points;
    for (std::size_t i = 0; i < corners.size(); ++i) points[i] = PointOf(corners[i]);
    // The corners of a cross are the ends of two lines, taken in pairs; the other shapes are
    // outlines that FillPolygon closes by itself.
    if (style.shape == MarkShape::kUnknownCross) {
      graphics_.DrawLine(&pen, points[0], points[1]);
      graphics_.DrawLine(&pen, points[2], points[3]);
    } else {
      graphics_.FillPolygon(&brush, points.data(), static_cast<INT>(points.size()));
    }
  }
}

// The image is stretched here, not by GDI+, whose sampling differs between Windows and Wine;
// GDI+ only copies the visible part pixel for pixel.
void GdiplusCanvas::DrawImage(const MapBackground& image, const ScreenRect& rect,
                              ImageSmoothing smoothing) {
  // Cutting the target down to the clip first keeps the cost of a far enlarged image to its
  // visible part.
  const ScreenRect& clip = clipBounds_.back();
  const double left = std::max(rect.left, clip.left), top = std::max(rect.top, clip.top);
  const double right = std::min(rect.Right(), clip.Right());
  const double bottom = std::min(rect.Bottom(), clip.Bottom());
  // Negated so that a coordinate that is not a number also ends here, before the casts to
  // integers.
  if (!(right > left && bottom > top)) return;
  PixelBox box;
  // Rounded outwards so that no partly covered pixel is lost: 10.3 to 20.2 gives a box from 10
  // that is 11 wide. ResampledImage leaves box pixels whose centres miss the rectangle
  // transparent.
  box.left = static_cast<int32_t>(std::floor(left));
  box.top = static_cast<int32_t>(std::floor(top));
  box.width = static_cast<int32_t>(std::ceil(right)) - box.left;
  box.height = static_cast<int32_t>(std::ceil(bottom)) - box.top;
  MapBackground pixels = ResampledImage(image, rect, box, smoothing);
  if (pixels.argb.empty()) return;
  // The bitmap uses the words of `pixels` in place, so `pixels` has to be declared first and thus
  // outlive it. The format says that the colours are premultiplied, as MakeMapBackground makes
  // them.
  Gdiplus::Bitmap bitmap(box.width, box.height, box.width * 4, PixelFormat32bppPARGB,
                         reinterpret_cast<BYTE*>(pixels.argb.data()));
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return;
  Gdiplus::Matrix transform;
  graphics_.GetTransform(&transform);
  // The box is already in whole picture pixels, so the half-pixel shift must be off for this copy;
  // together with nearest neighbour, each bitmap pixel then lands on one picture pixel.
  graphics_.ResetTransform();
  const Gdiplus::InterpolationMode before = graphics_.GetInterpolationMode();
  graphics_.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
  graphics_.DrawImage(&bitmap, Gdiplus::Rect(box.left, box.top, box.width, box.height), 0, 0,
                      box.width, box.height, Gdiplus::UnitPixel);
  graphics_.SetInterpolationMode(before);
  // Shapes and text drawn later need the shift again.
  graphics_.SetTransform(&transform);
}

void GdiplusCanvas::DrawText(std::string_view utf8, ScreenPoint anchor, TextAlign align,
                             const TextStyle& style, Rgb colour) {
  if (!family_) return;
  const std::wstring text = WideFromUtf8(utf8);
  Gdiplus::Font& font = FontOf(style);
  double x = anchor.x;
  if (align != TextAlign::kLeft) {
    const double width = TextWidth(utf8, style);
    x -= align == TextAlign::kRight ? width : width / 2.0;
  }
  // GDI+ places a text by the top of its line; the baseline lies the face's ascent below it.
  const INT fontStyle = style.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
  // The family gives its metrics in design units, so the em height scales them to the text size.
  // An ascent of 1800 in an em of 2000 at size 10 is 9, and a baseline at 100 puts the top at 91.
  const double ascent =
      style.size * family_->GetCellAscent(fontStyle) / family_->GetEmHeight(fontStyle);
  const Gdiplus::SolidBrush brush(ColourOf(colour));
  graphics_.DrawString(text.c_str(), static_cast<INT>(text.size()), &font,
                       PointOf({x, anchor.y - ascent}), format_.get(), &brush);
}

double GdiplusCanvas::TextWidth(std::string_view utf8, const TextStyle& style) {
  const std::wstring text = WideFromUtf8(utf8);
  // Has to come before FontOf, which cannot make a font without a family.
  if (!family_ || text.empty()) return 0.0;
  Gdiplus::RectF bounds;
  graphics_.MeasureString(text.c_str(), static_cast<INT>(text.size()), &FontOf(style),
                          Gdiplus::PointF(0.0f, 0.0f), format_.get(), &bounds);
  return bounds.Width;
}

void GdiplusCanvas::PushClip(const ScreenRect& rect) {
  // Saved before the clip is narrowed, so that PopClip returns to the wider one.
  clips_.push_back(graphics_.Save());
  graphics_.SetClip(RectOf(rect), Gdiplus::CombineModeIntersect);
  const ScreenRect& outer = clipBounds_.back();
  const double left = std::max(rect.left, outer.left), top = std::max(rect.top, outer.top);
  // Clips that do not meet get a size of zero, not a negative one: 0 to 10 pushed inside 20 to 30
  // gives a left of 20 and a width of max(0, 10 - 20) = 0. DrawImage then finds nothing to draw.
  clipBounds_.push_back({left, top, std::max(0.0, std::min(rect.Right(), outer.Right()) - left),
                         std::max(0.0, std::min(rect.Bottom(), outer.Bottom()) - top)});
}

void GdiplusCanvas::PopClip() {
  // clipBounds_ is always one longer than clips_, so this check also keeps the whole picture's
  // bounds from being popped.
  if (clips_.empty()) return;
  graphics_.Restore(clips_.back());
  clips_.pop_back();
  clipBounds_.pop_back();
}

}  // namespace tavrine
