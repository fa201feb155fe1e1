/*
 * Lays out the picture and converts between map units and pixels. The MapTransform constructor
 * fits the map into the plot area with one scale for both axes; ToScreen then applies the view's
 * zoom and pan to the fitted pixel, and ToMap undoes these steps in reverse order. The view
 * functions return a changed copy and leave their argument alone.
 */
#include "picture/map_transform.h"

#include <algorithm>
#include <cmath>

namespace tavrine {

namespace {

constexpr double kTitleHeight = 26.0;
constexpr double kLeftMargin = 54.0;
constexpr double kBottomMargin = 24.0;
constexpr double kGap = 10.0;

struct Extent {
  double low = 0.0;
  double high = 0.0;
};

// The span of two ranges given either way round; a span of nothing widens to one unit.
Extent UnionOf(double a1, double a2, double b1, double b2) {
  Extent extent{std::min({a1, a2, b1, b2}), std::max({a1, a2, b1, b2})};
  // The constructor divides by this span, so it must not be zero: 7 to 7 becomes 6.5 to 7.5.
  if (!(extent.high > extent.low)) {
    extent.low -= 0.5;
    extent.high = extent.low + 1.0;
  }
  return extent;
}

}  // namespace

PictureLayout LayoutFor(PictureSize size) {
  const double width = std::max(size.width, 1);
  const double height = std::max(size.height, 1);
  // A picture 1200 wide would give 300, held to 240, which leaves 1200 - 240 - 10 - 54 = 896 for
  // the plot.
  const double legendWidth = std::clamp(width / 4.0, 110.0, 240.0);
  PictureLayout layout;
  layout.title = {0.0, 0.0, width, kTitleHeight};
  const double plotTop = kTitleHeight + kGap / 2.0;
  layout.plot = {kLeftMargin, plotTop, std::max(1.0, width - legendWidth - kGap - kLeftMargin),
                 std::max(1.0, height - kBottomMargin - plotTop)};
  layout.legend = {layout.plot.Right() + kGap, plotTop, legendWidth,
                   std::max(1.0, height - plotTop - kGap / 2.0)};
  return layout;
}

MapView ZoomedAbout(const MapView& view, ScreenPoint anchor, double factor) {
  const double zoom = std::clamp(view.zoom * factor, kMinZoom, kMaxZoom);
  // The ratio really applied, not factor: at a zoom limit it is 1 and the pan stays put. From zoom
  // 1 and pan 0, a factor of 1.25 about x = 100 gives pan -25, and 1.25 * 100 - 25 is 100 again.
  const double applied = zoom / view.zoom;
  return {zoom, anchor.x - applied * (anchor.x - view.panX),
          anchor.y - applied * (anchor.y - view.panY), view.showBackground};
}

MapView Panned(const MapView& view, double dx, double dy) {
  return {view.zoom, view.panX + dx, view.panY + dy, view.showBackground};
}

MapView WholeMap(const MapView& view) {
  MapView whole;
  whole.showBackground = view.showBackground;
  return whole;
}

MapView WithBackground(const MapView& view, bool shown) {
  MapView changed = view;
  changed.showBackground = shown;
  return changed;
}

MapTransform::MapTransform(const PictureSubject& subject, PictureSize size, const MapView& view)
    : layout_(LayoutFor(size)), view_(view) {
  const MapRange& bounds = subject.mapBounds;
  const MapRange& chosen = subject.chosenRect;
  const Extent x = UnionOf(bounds.xMin, bounds.xMax, chosen.xMin, chosen.xMax);
  const Extent y = UnionOf(bounds.yMin, bounds.yMax, chosen.yMin, chosen.yMax);
  const ScreenRect& plot = layout_.plot;
  // The smaller scale lets both spans fit; the space left over on the other axis is halved below
  // to centre the map.
  scale_ = std::min(plot.width / (x.high - x.low), plot.height / (y.high - y.low));
  xMin_ = x.low;
  yMax_ = y.high;
  originX_ = plot.left + (plot.width - (x.high - x.low) * scale_) / 2.0;
  originY_ = plot.top + (plot.height - (y.high - y.low) * scale_) / 2.0;
}

ScreenPoint MapTransform::ToScreen(double x, double y) const {
  return {view_.zoom * (originX_ + (x - xMin_) * scale_) + view_.panX,
          view_.zoom * (originY_ + (yMax_ - y) * scale_) + view_.panY};
}

ScreenPoint MapTransform::ToMap(ScreenPoint screen) const {
  return {xMin_ + ((screen.x - view_.panX) / view_.zoom - originX_) / scale_,
          yMax_ - ((screen.y - view_.panY) / view_.zoom - originY_) / scale_};
}

}  // namespace tavrine
