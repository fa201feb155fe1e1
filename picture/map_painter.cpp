/*
 * Paints a complete map picture through a canvas, from back to front, so that each later call
 * covers what lies beneath it. PaintMapPicture builds a single MapTransform from the picture size
 * and the view and hands it to the map and the axes, which keeps ticks and marks in agreement; the
 * title and the legend take their places from the same layout. The collector is only read. Each
 * PushClip has its PopClip before the function returns, and PaintZoneLegend relies on the clip
 * that PaintLegend still holds when it calls it.
 */
#include "picture/map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/text_conversion.h"
#include "picture/axis_ticks.h"
#include "picture/legend.h"
#include "picture/mark_outline.h"
#include "picture/picture_text.h"

namespace tavrine {

namespace {

using namespace picture_colours;

constexpr TextStyle kTitleFont{13.0, true};
constexpr TextStyle kTextFont{11.0, false};
constexpr TextStyle kBoldTextFont{11.0, true};
constexpr TextStyle kTickFont{10.0, false};
constexpr double kTickLength = 4.0;
constexpr double kLegendRowHeight = 16.0;
// A spot is drawn in pixels, the same size at every zoom.
constexpr double kSpotHalfSide = 3.5;
// So is an object of the world, smaller than a vehicle's mark.
constexpr double kWorldMarkSide = 3.0;

// Text reaches the canvas only through here, because file, TYPE and zone names are raw bytes that
// must pass DrawableText first.
void ShowText(PictureCanvas& canvas, std::string_view bytes, double x, double baseline,
              TextAlign align, const TextStyle& style, Rgb colour) {
  canvas.DrawText(DrawableText(bytes), {x, baseline}, align, style, colour);
}

// TYPE by TYPE, so that each style is set once.
void PaintMarks(PictureCanvas& canvas, const PlacementCollector& collector,
                const MapTransform& transform) {
  const ScreenRect& plot = transform.Layout().plot;
  // Vehicles are chosen by their centre, so the plot is widened by 10 pixels on each side: a mark
  // whose centre lies just outside can still reach in with a corner, about 6 pixels away at most.
  // The clip set by PaintMap cuts off the rest.
  const ScreenRect reach{plot.left - 2 * kMarkHalfLength, plot.top - 2 * kMarkHalfLength,
                         plot.width + 4 * kMarkHalfLength, plot.height + 4 * kMarkHalfLength};
  const auto typeCount = static_cast<int32_t>(collector.Subject().types.size());
  std::vector<ScreenMark> marks;
  // Starting at -1 puts the vehicles without a TYPE at the bottom, and later TYPEs cover earlier
  // ones. Each TYPE with a count scans all the marks again, so the cost grows with TYPEs times
  // marks.
  for (int32_t typeIndex = -1; typeIndex < typeCount; ++typeIndex) {
    if (collector.TypeCount(typeIndex) == 0) continue;
    marks.clear();
    for (const VehiclePlacement& mark : collector.Marks()) {
      if (mark.typeIndex != typeIndex) continue;
      const ScreenPoint at = transform.ToScreen(mark.x, mark.y);
      if (reach.Contains(at)) marks.push_back({at, mark.direction});
    }
    if (!marks.empty()) canvas.DrawMarks(collector.StyleOf(typeIndex), marks);
  }
}

// Each cell a pixel of a small image, stretched over the grid's rectangle in sharp blocks; the
// more placements a cell holds, the stronger its mixed TYPE colour.
MapBackground DensityImage(const DensityGrid& grid) {
  MapBackground image;
  image.width = grid.Columns();
  image.height = grid.Rows();
  // The new words are zero, so the empty cells skipped below stay fully transparent. Widening the
  // width first makes the product a size_t rather than a 32-bit one.
  image.argb.resize(static_cast<std::size_t>(image.width) * image.height);
  // Logarithms keep sparse cells visible beside a very crowded one. Empty cells are skipped before
  // the division below, so a grid without placements never divides by a zero logarithm.
  const double logMax = std::log1p(static_cast<double>(grid.MaxCount()));
  for (int32_t row = 0; row < image.height; ++row) {
    for (int32_t column = 0; column < image.width; ++column) {
      const uint32_t count = grid.CountAt(column, row);
      if (count == 0) continue;
      // Runs from just above 0.3 to 1.0 at the fullest cell. With a maximum of 99, a count of 9
      // gives 0.3 + 0.7 * ln 10 / ln 100 = 0.65, and a count of 1 gives about 0.41.
      const double alpha = 0.3 + 0.7 * std::log1p(static_cast<double>(count)) / logMax;
      const Rgb colour = grid.MixedColourAt(column, row);
      // The colour is scaled by alpha before packing, and since a channel is at most 255 it never
      // rounds above the alpha byte. At alpha 0.65 a red of 200 becomes 130 beside an alpha of
      // 166.
      const auto premultiplied = [alpha](uint8_t c) {
        return static_cast<uint32_t>(std::lround(c * alpha));
      };
      image.argb[static_cast<std::size_t>(row) * image.width + column] =
          static_cast<uint32_t>(std::lround(alpha * 255.0)) << 24 |
          premultiplied(colour.red) << 16 | premultiplied(colour.green) << 8 |
          premultiplied(colour.blue);
    }
  }
  return image;
}

void PaintDensity(PictureCanvas& canvas, const DensityGrid& grid, const MapTransform& transform) {
  const MapRange& area = grid.Area();
  // The grid's area may be given either way round, so the corners are sorted here. North is the
  // larger y in map units but the smaller y on screen.
  const ScreenPoint northWest =
      transform.ToScreen(std::min(area.xMin, area.xMax), std::max(area.yMin, area.yMax));
  const ScreenPoint southEast =
      transform.ToScreen(std::max(area.xMin, area.xMax), std::min(area.yMin, area.yMax));
  // A rectangle without width or height still shows as a thin strip.
  const double width = std::max(southEast.x - northWest.x, 2.0);
  const double height = std::max(southEast.y - northWest.y, 2.0);
  // The rectangle is placed about the area's middle, so a widened strip stays centred: with both
  // edges at x = 100 and a width of 2 it starts at 99. Without widening, the left edge is simply
  // northWest.x.
  canvas.DrawImage(DensityImage(grid),
                   {(northWest.x + southEast.x - width) / 2.0,
                    (northWest.y + southEast.y - height) / 2.0, width, height},
                   ImageSmoothing::kBlocks);
}

// ToScreen turns y over, so yMin lands below yMax; taking minima and absolute differences gives a
// rectangle of non-negative size whichever way round the range is given.
ScreenRect ScreenRectOf(const MapTransform& transform, const MapRange& rect) {
  const ScreenPoint a = transform.ToScreen(rect.xMin, rect.yMin);
  const ScreenPoint b = transform.ToScreen(rect.xMax, rect.yMax);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Stretched over the map bounds, smoothed: a photo-like map image and a mask alike.
void PaintBackground(PictureCanvas& canvas, const MapBackground& background, const MapRange& bounds,
                     const MapTransform& transform) {
  if (background.width <= 0 || background.height <= 0) return;
  const ScreenPoint northWest = transform.ToScreen(bounds.xMin, bounds.yMax);
  const ScreenPoint southEast = transform.ToScreen(bounds.xMax, bounds.yMin);
  const double width = southEast.x - northWest.x;
  const double height = southEast.y - northWest.y;
  // The corners are not sorted here: bounds without extent, or given the wrong way round, give a
  // size that is not positive, and no image is drawn.
  if (width > 0.0 && height > 0.0) {
    canvas.DrawImage(background, {northWest.x, northWest.y, width, height},
                     ImageSmoothing::kSmooth);
  }
}

// The world's objects as small muted squares, beneath the vehicles.
void PaintWorld(PictureCanvas& canvas, const std::vector<MapPoint>& standing,
                const MapTransform& transform) {
  for (const MapPoint& point : standing) {
    const ScreenPoint at = transform.ToScreen(point.x, point.y);
    canvas.FillRect(
        {at.x - kWorldMarkSide / 2.0, at.y - kWorldMarkSide / 2.0, kWorldMarkSide, kWorldMarkSide},
        kWorldObject);
  }
}

// Each spot a small square, filled when a vehicle took it, so that free pads stand out.
void PaintSpots(PictureCanvas& canvas, const std::vector<SpotMark>& spots,
                const MapTransform& transform) {
  for (const SpotMark& spot : spots) {
    const ScreenPoint at = transform.ToScreen(spot.x, spot.y);
    const ScreenRect square{at.x - kSpotHalfSide, at.y - kSpotHalfSide, 2.0 * kSpotHalfSide,
                            2.0 * kSpotHalfSide};
    // A free spot gets the outline alone, so whatever lies beneath shows through it.
    if (spot.taken) canvas.FillRect(square, kChosenRect);
    canvas.StrokeRect(square, kChosenRect, 1.5);
  }
}

// The clip keeps a zoomed or panned map off the axes, the title and the legend. Spots and the
// chosen rectangle come last so that neither marks nor density cells can hide them.
void PaintMap(PictureCanvas& canvas, const PlacementCollector& collector,
              const MapTransform& transform, bool showBackground) {
  const ScreenRect& plot = transform.Layout().plot;
  const PictureSubject& subject = collector.Subject();
  canvas.PushClip(plot);
  canvas.FillRect(plot, kOffMap);
  // Painted even when a background follows: it shows through transparent image pixels and stands
  // alone when the background is off or absent.
  canvas.FillRect(ScreenRectOf(transform, subject.mapBounds), kMapFill);
  if (showBackground && subject.background) {
    PaintBackground(canvas, *subject.background, subject.mapBounds, transform);
  }
  // Drawn after the background, which is stretched right up to the map bounds and would cover the
  // inner half of the line.
  canvas.StrokeRect(ScreenRectOf(transform, subject.mapBounds), kMapOutline, 1.0);
  PaintWorld(canvas, subject.worldMarks, transform);
  if (collector.ShowsDensity()) {
    PaintDensity(canvas, collector.Density(), transform);
  } else {
    PaintMarks(canvas, collector, transform);
  }
  PaintSpots(canvas, subject.spots, transform);
  canvas.StrokeRect(ScreenRectOf(transform, subject.chosenRect), kChosenRect, 2.0);
  canvas.PopClip();
}

// Ticks below and left of the plot area in map units, for the part of the map it shows.
void PaintAxes(PictureCanvas& canvas, const MapTransform& transform) {
  const ScreenRect& plot = transform.Layout().plot;
  // Mapping the plot's corners back gives the range in view under the current zoom and pan, so
  // ticks follow the view and not the map's full extent.
  const ScreenPoint topLeft = transform.ToMap({plot.left, plot.top});
  const ScreenPoint bottomRight = transform.ToMap({plot.Right(), plot.Bottom()});
  // Half a pixel outside the plot, so that the one-pixel line lies around the plot area and not on
  // top of the map.
  canvas.StrokeRect({plot.left - 0.5, plot.top - 0.5, plot.width + 1.0, plot.height + 1.0},
                    kMapOutline, 1.0);
  // The last argument grows by one for every 90 pixels of width and is at least 2; a plot 896
  // pixels wide passes 9.
  const auto xTicks =
      AxisTicks(topLeft.x, bottomRight.x, std::max(2, static_cast<int>(plot.width / 90)));
  for (const AxisTick& tick : xTicks) {
    // Screen x depends on map x alone, so the 0.0 is arbitrary; the same goes for the x passed for
    // the vertical ticks.
    const double x = transform.ToScreen(tick.value, 0.0).x;
    canvas.StrokeLine({x, plot.Bottom() + 0.5}, {x, plot.Bottom() + kTickLength}, kMapOutline, 1.0);
    ShowText(canvas, tick.label, x, plot.Bottom() + kTickLength + kTickFont.size + 1.0,
             TextAlign::kCentre, kTickFont, kText);
  }
  // North is up, so the bottom of the plot holds the smaller y and is passed first.
  const auto yTicks =
      AxisTicks(bottomRight.y, topLeft.y, std::max(2, static_cast<int>(plot.height / 60)));
  for (const AxisTick& tick : yTicks) {
    const double y = transform.ToScreen(0.0, tick.value).y;
    canvas.StrokeLine({plot.left - 0.5, y}, {plot.left - kTickLength, y}, kMapOutline, 1.0);
    // A third of the font size below the tick puts the middle of the digits, rather than their
    // baseline, level with it.
    ShowText(canvas, tick.label, plot.left - kTickLength - 2.0, y + kTickFont.size / 3.0,
             TextAlign::kRight, kTickFont, kText);
  }
}

void PaintTitle(PictureCanvas& canvas, const PlacementCollector& collector,
                const PictureLayout& layout) {
  const PictureSubject& subject = collector.Subject();
  ShowText(canvas,
           subject.fileName + ", " + IntToText(collector.Count()) + " vehicles, seed " +
               IntToText(subject.seed),
           8.0, layout.title.top + layout.title.height - 8.0, TextAlign::kLeft, kTitleFont, kText);
}

// A legend row: the TYPE's mark when it has one, the label cut at the count's column, and the
// count.
void PaintLegendRow(PictureCanvas& canvas, const ScreenRect& legend, double baseline,
                    std::string_view label, int64_t count, const std::optional<MarkStyle>& style,
                    const TextStyle& font) {
  if (style) {
    // Direction 90 points the mark east, towards the label. Centred 7 pixels in, it spans 2 to 12
    // and stays clear of the label at 18.
    const ScreenMark mark{{legend.left + 7.0, baseline - 4.0}, 90};
    canvas.DrawMarks(*style, {&mark, 1});
  }
  const std::string countText = IntToText(count);
  ShowText(canvas, countText, legend.Right() - 4.0, baseline, TextAlign::kRight, font, kText);
  // The count's measured width decides where the label is cut, 8 pixels before the count begins.
  // In a legend 240 wide with a count 20 wide, the label is clipped to 16..208 and the count fills
  // 216..236. The clip reaches 4 pixels below the baseline to leave room for descenders, and its
  // width never goes negative.
  const double countWidth = canvas.TextWidth(countText, font);
  canvas.PushClip({legend.left + 16.0, baseline - kLegendRowHeight,
                   std::max(0.0, legend.width - 28.0 - countWidth), kLegendRowHeight + 4.0});
  ShowText(canvas, label, legend.left + 18.0, baseline, TextAlign::kLeft, font, kText);
  canvas.PopClip();
}

// The zones below the TYPEs, each a swatch of its pale colour, as the background shows it, and
// its name.
void PaintZoneLegend(PictureCanvas& canvas, const std::vector<ZoneMark>& zones,
                     const ScreenRect& legend, double baseline) {
  if (zones.empty()) return;
  // baseline is a copy, so moving it here leaves the caller's untouched. The heading is drawn
  // without a check of the height.
  baseline += kLegendRowHeight * 1.5;
  ShowText(canvas, "zone", legend.left + 18.0, baseline, TextAlign::kLeft, kBoldTextFont, kText);
  for (const ZoneMark& zone : zones) {
    baseline += kLegendRowHeight;
    // Zones past the legend's bottom are left out without a summary row, unlike the TYPEs, as no
    // total depends on them.
    if (baseline > legend.Bottom()) break;
    canvas.FillRect({legend.left + 3.0, baseline - 10.0, 10.0, 10.0}, PaleZoneColour(zone));
    canvas.StrokeRect({legend.left + 3.5, baseline - 9.5, 9.0, 9.0}, kMapOutline, 1.0);
    ShowText(canvas, zone.name, legend.left + 18.0, baseline, TextAlign::kLeft, kTextFont, kText);
  }
}

// The TYPEs with their counts and the total. TYPEs that do not fit are summed up in one row, so
// that the rows shown still add up to the total.
void PaintLegend(PictureCanvas& canvas, const PlacementCollector& collector,
                 const ScreenRect& legend) {
  const std::vector<LegendEntry> entries = LegendEntries(collector);
  // Four rows are held back for the lines around the entries. The floor of 1 matters, since the
  // next line subtracts 1 from this unsigned number.
  const auto rowsThatFit =
      static_cast<std::size_t>(std::max(1.0, std::floor(legend.height / kLegendRowHeight) - 4.0));
  // When entries overflow, one row is given up for the summary. A legend 864 high fits 54 - 4 = 50
  // rows, so 51 entries show 49 and then "+ 2 more".
  const std::size_t shown = entries.size() > rowsThatFit ? rowsThatFit - 1 : entries.size();
  canvas.PushClip(legend);
  double baseline = legend.top + kLegendRowHeight - 4.0;
  ShowText(canvas, "TYPE", legend.left + 18.0, baseline, TextAlign::kLeft, kBoldTextFont, kText);
  ShowText(canvas, "vehicles", legend.Right() - 4.0, baseline, TextAlign::kRight, kBoldTextFont,
           kText);
  for (std::size_t i = 0; i < shown; ++i) {
    baseline += kLegendRowHeight;
    PaintLegendRow(canvas, legend, baseline, entries[i].label, entries[i].count, entries[i].style,
                   kTextFont);
  }
  if (shown < entries.size()) {
    int64_t rest = 0;
    for (std::size_t i = shown; i < entries.size(); ++i) rest += entries[i].count;
    baseline += kLegendRowHeight;
    PaintLegendRow(canvas, legend, baseline,
                   "+ " + IntToText(static_cast<int64_t>(entries.size() - shown)) + " more", rest,
                   std::nullopt, kTextFont);
  }
  baseline += kLegendRowHeight;
  PaintLegendRow(canvas, legend, baseline, "total", collector.Count(), std::nullopt, kBoldTextFont);
  // Objects of the world are not part of the collector's count, so their row stands below the
  // total. Its square takes the place of the mark that std::nullopt leaves out.
  if (collector.Subject().worldObjects > 0) {
    baseline += kLegendRowHeight;
    canvas.FillRect({legend.left + 4.0, baseline - 8.0, 6.0, 6.0}, kWorldObject);
    PaintLegendRow(canvas, legend, baseline, "in the world before",
                   collector.Subject().worldObjects, std::nullopt, kTextFont);
  }
  baseline += kLegendRowHeight * 1.5;
  const DensityGrid& grid = collector.Density();
  ShowText(canvas,
           collector.ShowsDensity()
               ? "density: " + IntToText(grid.Columns()) + " x " + IntToText(grid.Rows()) + " cells"
               : std::string("one mark per vehicle"),
           legend.left + 4.0, baseline, TextAlign::kLeft, kTextFont, kText);
  PaintZoneLegend(canvas, collector.Subject().zones, legend, baseline);
  canvas.PopClip();
}

}  // namespace

void PaintMapPicture(PictureCanvas& canvas, const PlacementCollector& collector, PictureSize size,
                     const MapView& view) {
  const MapTransform transform(collector.Subject(), size, view);
  const PictureLayout& layout = transform.Layout();
  // Covers the margins too, which the map and the legend leave unpainted.
  canvas.FillRect({0.0, 0.0, static_cast<double>(size.width), static_cast<double>(size.height)},
                  kBackground);
  PaintMap(canvas, collector, transform, view.showBackground);
  PaintAxes(canvas, transform);
  PaintTitle(canvas, collector, layout);
  PaintLegend(canvas, collector, layout.legend);
}

}  // namespace tavrine
