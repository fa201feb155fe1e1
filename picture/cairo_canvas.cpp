/*
 * Draws rectangles, lines, marks, images and text through one borrowed cairo context. The
 * context's colour, line width and font are shared state, so the drawing methods set what they
 * need before they draw instead of relying on an earlier call. DrawMarks and DrawImage bracket
 * their changes with a save and a restore, and the clip calls use the same stack, so each PushClip
 * needs its PopClip in nested order.
 */
#include "picture/cairo_canvas.h"

#include <string>

#include "picture/mark_outline.h"

namespace tavrine {

// Cairo wants channels from 0 to 1, so 255 becomes exactly 1.0. The new source replaces whatever
// was set before.
void CairoCanvas::SetColour(Rgb colour) {
  cairo_set_source_rgb(cr_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

// Shared by TextWidth and DrawText, so that a text is measured in the same face and size it is
// drawn in.
void CairoCanvas::UseFont(const TextStyle& style) {
  cairo_select_font_face(cr_, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, style.size);
}

void CairoCanvas::FillRect(const ScreenRect& rect, Rgb colour) {
  SetColour(colour);
  cairo_rectangle(cr_, rect.left, rect.top, rect.width, rect.height);
  // Filling also clears the path; otherwise the rectangle would become part of the next shape.
  cairo_fill(cr_);
}

void CairoCanvas::StrokeRect(const ScreenRect& rect, Rgb colour, double lineWidth) {
  // The stroke is centred on the edge: at a line width of 2, one unit falls inside the rectangle
  // and one outside.
  cairo_rectangle(cr_, rect.left, rect.top, rect.width, rect.height);
  SetColour(colour);
  cairo_set_line_width(cr_, lineWidth);
  cairo_stroke(cr_);
}

void CairoCanvas::StrokeLine(ScreenPoint from, ScreenPoint to, Rgb colour, double lineWidth) {
  SetColour(colour);
  cairo_set_line_width(cr_, lineWidth);
  cairo_move_to(cr_, from.x, from.y);
  cairo_line_to(cr_, to.x, to.y);
  cairo_stroke(cr_);
}

// Each mark is filled on its own: cairo fills many small shapes faster one by one than as one
// path of overlapping ones.
void CairoCanvas::DrawMarks(const MarkStyle& style, std::span<const ScreenMark> marks) {
  cairo_save(cr_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
  SetColour(style.colour);
  cairo_set_line_width(cr_, kCrossLineWidth);
  for (const ScreenMark& mark : marks) {
    const auto corners = MarkOutline(mark.at, mark.direction, style.shape);
    if (style.shape == MarkShape::kUnknownCross) {
      // The corners of a cross are two separate lines, 0 to 1 and 2 to 3; the second move keeps
      // them from being joined.
      cairo_move_to(cr_, corners[0].x, corners[0].y);
      cairo_line_to(cr_, corners[1].x, corners[1].y);
      cairo_move_to(cr_, corners[2].x, corners[2].y);
      cairo_line_to(cr_, corners[3].x, corners[3].y);
      cairo_stroke(cr_);
    } else {
      cairo_move_to(cr_, corners[0].x, corners[0].y);
      for (std::size_t i = 1; i < corners.size(); ++i) {
        cairo_line_to(cr_, corners[i].x, corners[i].y);
      }
      cairo_close_path(cr_);
      cairo_fill(cr_);
    }
  }
  cairo_restore(cr_);
}

void CairoCanvas::DrawImage(const MapBackground& image, const ScreenRect& rect,
                            ImageSmoothing smoothing) {
  if (image.width <= 0 || image.height <= 0) return;
  // Cairo only reads the words: the picture's drawing never writes into its source.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.argb.data()));
  // The surface borrows the image's words without copying them, so it must not outlive the image.
  // The last argument is the row length in bytes.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  // On failure cairo returns an error surface, not null, so it can be destroyed below in either
  // case.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr_);
    // From here on one unit is one image pixel: 200 image pixels across a rectangle 100 wide give
    // a scale of 0.5. The source is set after the scaling because cairo ties a pattern to the
    // coordinates in force at that moment.
    cairo_translate(cr_, rect.left, rect.top);
    cairo_scale(cr_, rect.width / image.width, rect.height / image.height);
    cairo_set_source_surface(cr_, surface, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr_), smoothing == ImageSmoothing::kSmooth
                                                        ? CAIRO_FILTER_GOOD
                                                        : CAIRO_FILTER_NEAREST);
    // Repeats the edge pixels outwards; without it smoothing would fade the image's borders into
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, 0.0, 0.0, image.width, image.height);
    cairo_fill(cr_);
    cairo_restore(cr_);
  }
  cairo_surface_destroy(surface);
}

void CairoCanvas::DrawText(std::string_view utf8, ScreenPoint anchor, TextAlign align,
                           const TextStyle& style, Rgb colour) {
  UseFont(style);
  SetColour(colour);
  const std::string text(utf8);
  double x = anchor.x;
  if (align != TextAlign::kLeft) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // With an advance of 40 and an anchor at 100, right-aligned text starts at 60 and centred text
    // at 80.
    x -= align == TextAlign::kRight ? extents.x_advance : extents.x_advance / 2.0;
  }
  cairo_move_to(cr_, x, anchor.y);
  cairo_show_text(cr_, text.c_str());
}

double CairoCanvas::TextWidth(std::string_view utf8, const TextStyle& style) {
  UseFont(style);
  const std::string text(utf8);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, text.c_str(), &extents);
  return extents.x_advance;
}

void CairoCanvas::PushClip(const ScreenRect& rect) {
  // Saved before the clip changes, so that PopClip can bring the former one back. Cairo intersects
  // clips, so a nested one can only shrink the visible area.
  cairo_save(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.width, rect.height);
  cairo_clip(cr_);
}

void CairoCanvas::PopClip() {
  cairo_restore(cr_);
}

}  // namespace tavrine
