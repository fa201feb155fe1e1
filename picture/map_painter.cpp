#include "picture/map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/text_conversion.h"
#include "picture/axis_ticks.h"
#include "picture/legend.h"
#include "picture/picture_text.h"

namespace {

using namespace picture_colours;

constexpr double kTitleFontSize = 13.0;
constexpr double kTextFontSize = 11.0;
constexpr double kTickFontSize = 10.0;
constexpr double kTickLength = 4.0;
constexpr double kLegendRowHeight = 16.0;
// Marks are drawn in pixels, the same size at every zoom.
constexpr double kMarkHalfLength = 5.0;
constexpr double kMarkHalfWidth = 3.5;
constexpr double kSpotHalfSide = 3.5;

enum class Align { kLeft, kCentre, kRight };

void SetColour(cairo_t* cr, Rgb colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void FillRect(cairo_t* cr, const ScreenRect& rect, Rgb colour) {
  SetColour(cr, colour);
  cairo_rectangle(cr, rect.left, rect.top, rect.width, rect.height);
  cairo_fill(cr);
}

void UseFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Text whose baseline starts, centres or ends at x.
void ShowText(cairo_t* cr, std::string_view bytes, double x, double baseline, Align align) {
  const std::string text = DrawableText(bytes);
  if (align != Align::kLeft) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    x -= align == Align::kRight ? extents.x_advance : extents.x_advance / 2.0;
  }
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
}

// The outline of a mark at `at`, pointing `direction` degrees clockwise from north.
void TraceMark(cairo_t* cr, ScreenPoint at, int32_t direction, MarkShape shape) {
  const double radians = direction * std::numbers::pi / 180.0;
  const double forwardX = std::sin(radians), forwardY = -std::cos(radians);
  const double sideX = -forwardY, sideY = forwardX;
  const auto point = [&](double ahead, double aside) {
    return ScreenPoint{at.x + forwardX * ahead + sideX * aside,
                       at.y + forwardY * ahead + sideY * aside};
  };
  const auto lineTo = [cr](ScreenPoint p) { cairo_line_to(cr, p.x, p.y); };
  const auto moveTo = [cr](ScreenPoint p) { cairo_move_to(cr, p.x, p.y); };
  switch (shape) {
    case MarkShape::kArrow:
      moveTo(point(kMarkHalfLength, 0.0));
      lineTo(point(-kMarkHalfLength, kMarkHalfWidth));
      lineTo(point(-kMarkHalfLength * 0.5, 0.0));
      lineTo(point(-kMarkHalfLength, -kMarkHalfWidth));
      cairo_close_path(cr);
      break;
    case MarkShape::kBikeDiamond:
      moveTo(point(kMarkHalfLength, 0.0));
      lineTo(point(0.0, kMarkHalfWidth * 0.7));
      lineTo(point(-kMarkHalfLength, 0.0));
      lineTo(point(0.0, -kMarkHalfWidth * 0.7));
      cairo_close_path(cr);
      break;
    case MarkShape::kUnknownCross:
      moveTo(point(kMarkHalfWidth, kMarkHalfWidth));
      lineTo(point(-kMarkHalfWidth, -kMarkHalfWidth));
      moveTo(point(kMarkHalfWidth, -kMarkHalfWidth));
      lineTo(point(-kMarkHalfWidth, kMarkHalfWidth));
      break;
  }
}

// Crosses are lines; the other shapes are filled.
void FinishMark(cairo_t* cr, MarkShape shape) {
  if (shape == MarkShape::kUnknownCross) {
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// TYPE by TYPE, so that each colour is set once. Each mark is filled on its own: cairo fills many
// small shapes faster one by one than as one path of overlapping ones.
void PaintMarks(cairo_t* cr, const PlacementCollector& collector, const MapTransform& transform) {
  const ScreenRect& plot = transform.Layout().plot;
  const ScreenRect reach{plot.left - 2 * kMarkHalfLength, plot.top - 2 * kMarkHalfLength,
                         plot.width + 4 * kMarkHalfLength, plot.height + 4 * kMarkHalfLength};
  const auto typeCount = static_cast<int32_t>(collector.Subject().types.size());
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  for (int32_t typeIndex = -1; typeIndex < typeCount; ++typeIndex) {
    if (collector.TypeCount(typeIndex) == 0) continue;
    const MarkStyle style = collector.StyleOf(typeIndex);
    SetColour(cr, style.colour);
    for (const VehiclePlacement& mark : collector.Marks()) {
      if (mark.typeIndex != typeIndex) continue;
      const ScreenPoint at = transform.ToScreen(mark.x, mark.y);
      if (!reach.Contains(at)) continue;
      TraceMark(cr, at, mark.direction, style.shape);
      FinishMark(cr, style.shape);
    }
  }
  cairo_restore(cr);
}

// Each cell a pixel of a small image, stretched over the grid's rectangle without smoothing;
// the more placements a cell holds, the stronger its mixed TYPE colour.
void PaintDensity(cairo_t* cr, const DensityGrid& grid, const MapTransform& transform) {
  const int32_t columns = grid.Columns(), rows = grid.Rows();
  cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows);
  if (cairo_surface_status(cells) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(cells);
    return;
  }
  cairo_surface_flush(cells);
  unsigned char* data = cairo_image_surface_get_data(cells);
  const int stride = cairo_image_surface_get_stride(cells);
  const double logMax = std::log1p(static_cast<double>(grid.MaxCount()));
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      const uint32_t count = grid.CountAt(column, row);
      uint32_t pixel = 0;
      if (count > 0) {
        const double alpha = 0.3 + 0.7 * std::log1p(static_cast<double>(count)) / logMax;
        const Rgb colour = grid.MixedColourAt(column, row);
        const auto premultiplied = [alpha](uint8_t c) {
          return static_cast<uint32_t>(std::lround(c * alpha));
        };
        pixel = static_cast<uint32_t>(std::lround(alpha * 255.0)) << 24 |
                premultiplied(colour.red) << 16 | premultiplied(colour.green) << 8 |
                premultiplied(colour.blue);
      }
      std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride + column * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(cells);

  const MapRange& area = grid.Area();
  const ScreenPoint northWest =
      transform.ToScreen(std::min(area.xMin, area.xMax), std::max(area.yMin, area.yMax));
  const ScreenPoint southEast =
      transform.ToScreen(std::max(area.xMin, area.xMax), std::min(area.yMin, area.yMax));
  // A rectangle without width or height still shows as a thin strip.
  const double width = std::max(southEast.x - northWest.x, 2.0);
  const double height = std::max(southEast.y - northWest.y, 2.0);
  cairo_save(cr);
  cairo_translate(cr, (northWest.x + southEast.x - width) / 2.0,
                  (northWest.y + southEast.y - height) / 2.0);
  cairo_scale(cr, width / columns, height / rows);
  cairo_set_source_surface(cr, cells, 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(cells);
}

// Stretched over the map bounds, smoothed: a photo-like map image and a mask alike.
void PaintBackground(cairo_t* cr, const MapBackground& background, const MapRange& bounds,
                     const MapTransform& transform) {
  if (background.width <= 0 || background.height <= 0) return;
  // Cairo only reads the words: the picture's drawing never writes into its source.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(background.argb.data()));
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, background.width, background.height, background.width * 4);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  const ScreenPoint northWest = transform.ToScreen(bounds.xMin, bounds.yMax);
  const ScreenPoint southEast = transform.ToScreen(bounds.xMax, bounds.yMin);
  const double width = southEast.x - northWest.x;
  const double height = southEast.y - northWest.y;
  if (width > 0.0 && height > 0.0) {
    cairo_save(cr);
    cairo_translate(cr, northWest.x, northWest.y);
    cairo_scale(cr, width / background.width, height / background.height);
    cairo_set_source_surface(cr, image, 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0.0, 0.0, background.width, background.height);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(image);
}

// Each spot a small square, filled when a vehicle took it, so that free pads stand out.
void PaintSpots(cairo_t* cr, const std::vector<SpotMark>& spots, const MapTransform& transform) {
  cairo_set_line_width(cr, 1.5);
  for (const SpotMark& spot : spots) {
    const ScreenPoint at = transform.ToScreen(spot.x, spot.y);
    cairo_rectangle(cr, at.x - kSpotHalfSide, at.y - kSpotHalfSide, 2.0 * kSpotHalfSide,
                    2.0 * kSpotHalfSide);
    SetColour(cr, picture_colours::kChosenRect);
    if (spot.taken) cairo_fill_preserve(cr);
    cairo_stroke(cr);
  }
}

void StrokeMapRect(cairo_t* cr, const MapTransform& transform, const MapRange& rect, Rgb colour,
                   double lineWidth) {
  const ScreenPoint a = transform.ToScreen(rect.xMin, rect.yMin);
  const ScreenPoint b = transform.ToScreen(rect.xMax, rect.yMax);
  cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                  std::fabs(b.y - a.y));
  SetColour(cr, colour);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void PaintMap(cairo_t* cr, const PlacementCollector& collector, const MapTransform& transform,
              bool showBackground) {
  const ScreenRect& plot = transform.Layout().plot;
  const PictureSubject& subject = collector.Subject();
  cairo_save(cr);
  cairo_rectangle(cr, plot.left, plot.top, plot.width, plot.height);
  cairo_clip(cr);
  FillRect(cr, plot, kOffMap);
  const ScreenPoint a = transform.ToScreen(subject.mapBounds.xMin, subject.mapBounds.yMin);
  const ScreenPoint b = transform.ToScreen(subject.mapBounds.xMax, subject.mapBounds.yMax);
  FillRect(cr, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
           kMapFill);
  if (showBackground && subject.background) {
    PaintBackground(cr, *subject.background, subject.mapBounds, transform);
  }
  StrokeMapRect(cr, transform, subject.mapBounds, kMapOutline, 1.0);
  if (collector.ShowsDensity()) {
    PaintDensity(cr, collector.Density(), transform);
  } else {
    PaintMarks(cr, collector, transform);
  }
  PaintSpots(cr, subject.spots, transform);
  StrokeMapRect(cr, transform, subject.chosenRect, kChosenRect, 2.0);
  cairo_restore(cr);
}

// Ticks below and left of the plot area in map units, for the part of the map it shows.
void PaintAxes(cairo_t* cr, const MapTransform& transform) {
  const ScreenRect& plot = transform.Layout().plot;
  const ScreenPoint topLeft = transform.ToMap({plot.left, plot.top});
  const ScreenPoint bottomRight = transform.ToMap({plot.Right(), plot.Bottom()});
  SetColour(cr, kMapOutline);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, plot.left - 0.5, plot.top - 0.5, plot.width + 1.0, plot.height + 1.0);
  cairo_stroke(cr);
  UseFont(cr, kTickFontSize, false);
  const auto xTicks =
      AxisTicks(topLeft.x, bottomRight.x, std::max(2, static_cast<int>(plot.width / 90)));
  for (const AxisTick& tick : xTicks) {
    const double x = transform.ToScreen(tick.value, 0.0).x;
    SetColour(cr, kMapOutline);
    cairo_move_to(cr, x, plot.Bottom() + 0.5);
    cairo_line_to(cr, x, plot.Bottom() + kTickLength);
    cairo_stroke(cr);
    SetColour(cr, kText);
    ShowText(cr, tick.label, x, plot.Bottom() + kTickLength + kTickFontSize + 1.0, Align::kCentre);
  }
  const auto yTicks =
      AxisTicks(bottomRight.y, topLeft.y, std::max(2, static_cast<int>(plot.height / 60)));
  for (const AxisTick& tick : yTicks) {
    const double y = transform.ToScreen(0.0, tick.value).y;
    SetColour(cr, kMapOutline);
    cairo_move_to(cr, plot.left - 0.5, y);
    cairo_line_to(cr, plot.left - kTickLength, y);
    cairo_stroke(cr);
    SetColour(cr, kText);
    ShowText(cr, tick.label, plot.left - kTickLength - 2.0, y + kTickFontSize / 3.0, Align::kRight);
  }
}

void PaintTitle(cairo_t* cr, const PlacementCollector& collector, const PictureLayout& layout) {
  const PictureSubject& subject = collector.Subject();
  UseFont(cr, kTitleFontSize, true);
  SetColour(cr, kText);
  ShowText(cr,
           subject.fileName + ", " + IntToText(collector.Count()) + " vehicles, seed " +
               IntToText(subject.seed),
           8.0, layout.title.top + layout.title.height - 8.0, Align::kLeft);
}

// A legend row: the TYPE's mark when it has one, the label cut at the count's column, and the
// count.
void PaintLegendRow(cairo_t* cr, const ScreenRect& legend, double baseline, std::string_view label,
                    int64_t count, const std::optional<MarkStyle>& style) {
  if (style) {
    TraceMark(cr, {legend.left + 7.0, baseline - 4.0}, 90, style->shape);
    SetColour(cr, style->colour);
    FinishMark(cr, style->shape);
  }
  const std::string countText = IntToText(count);
  SetColour(cr, kText);
  ShowText(cr, countText, legend.Right() - 4.0, baseline, Align::kRight);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, countText.c_str(), &extents);
  cairo_save(cr);
  cairo_rectangle(cr, legend.left + 16.0, baseline - kLegendRowHeight,
                  std::max(0.0, legend.width - 28.0 - extents.x_advance), kLegendRowHeight + 4.0);
  cairo_clip(cr);
  ShowText(cr, label, legend.left + 18.0, baseline, Align::kLeft);
  cairo_restore(cr);
}

// The zones below the TYPEs, each a swatch of its pale colour, as the background shows it, and
// its name.
void PaintZoneLegend(cairo_t* cr, const std::vector<ZoneMark>& zones, const ScreenRect& legend,
                     double baseline) {
  if (zones.empty()) return;
  baseline += kLegendRowHeight * 1.5;
  UseFont(cr, kTextFontSize, true);
  SetColour(cr, kText);
  ShowText(cr, "zone", legend.left + 18.0, baseline, Align::kLeft);
  UseFont(cr, kTextFontSize, false);
  for (const ZoneMark& zone : zones) {
    baseline += kLegendRowHeight;
    if (baseline > legend.Bottom()) break;
    const Rgb pale = PaleZoneColour(zone);
    FillRect(cr, {legend.left + 3.0, baseline - 10.0, 10.0, 10.0}, pale);
    SetColour(cr, kMapOutline);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, legend.left + 3.5, baseline - 9.5, 9.0, 9.0);
    cairo_stroke(cr);
    SetColour(cr, kText);
    ShowText(cr, zone.name, legend.left + 18.0, baseline, Align::kLeft);
  }
}

// The TYPEs with their counts and the total. TYPEs that do not fit are summed up in one row, so
// that the rows shown still add up to the total.
void PaintLegend(cairo_t* cr, const PlacementCollector& collector, const ScreenRect& legend) {
  const std::vector<LegendEntry> entries = LegendEntries(collector);
  const auto rowsThatFit =
      static_cast<std::size_t>(std::max(1.0, std::floor(legend.height / kLegendRowHeight) - 4.0));
  const std::size_t shown = entries.size() > rowsThatFit ? rowsThatFit - 1 : entries.size();
  cairo_save(cr);
  cairo_rectangle(cr, legend.left, legend.top, legend.width, legend.height);
  cairo_clip(cr);
  double baseline = legend.top + kLegendRowHeight - 4.0;
  UseFont(cr, kTextFontSize, true);
  SetColour(cr, kText);
  ShowText(cr, "TYPE", legend.left + 18.0, baseline, Align::kLeft);
  ShowText(cr, "vehicles", legend.Right() - 4.0, baseline, Align::kRight);
  UseFont(cr, kTextFontSize, false);
  for (std::size_t i = 0; i < shown; ++i) {
    baseline += kLegendRowHeight;
    PaintLegendRow(cr, legend, baseline, entries[i].label, entries[i].count, entries[i].style);
  }
  if (shown < entries.size()) {
    int64_t rest = 0;
    for (std::size_t i = shown; i < entries.size(); ++i) rest += entries[i].count;
    baseline += kLegendRowHeight;
    PaintLegendRow(cr, legend, baseline,
                   "+ " + IntToText(static_cast<int64_t>(entries.size() - shown)) + " more", rest,
                   std::nullopt);
  }
  baseline += kLegendRowHeight;
  UseFont(cr, kTextFontSize, true);
  PaintLegendRow(cr, legend, baseline, "total", collector.Count(), std::nullopt);
  UseFont(cr, kTextFontSize, false);
  baseline += kLegendRowHeight * 1.5;
  const DensityGrid& grid = collector.Density();
  ShowText(cr,
           collector.ShowsDensity()
               ? "density: " + IntToText(grid.Columns()) + " x " + IntToText(grid.Rows()) + " cells"
               : std::string("one mark per vehicle"),
           legend.left + 4.0, baseline, Align::kLeft);
  PaintZoneLegend(cr, collector.Subject().zones, legend, baseline);
  cairo_restore(cr);
}

}  // namespace

bool PaintMapPicture(cairo_t* cr, const PlacementCollector& collector, PictureSize size,
                     const MapView& view) {
  const MapTransform transform(collector.Subject(), size, view);
  const PictureLayout& layout = transform.Layout();
  FillRect(cr, {0.0, 0.0, static_cast<double>(size.width), static_cast<double>(size.height)},
           kBackground);
  PaintMap(cr, collector, transform, view.showBackground);
  PaintAxes(cr, transform);
  PaintTitle(cr, collector, layout);
  PaintLegend(cr, collector, layout.legend);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}
