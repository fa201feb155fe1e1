#pragma once

#include <cstdint>

#include "picture/picture_subject.h"

namespace tavrine {

struct PictureSize {
  int32_t width = 1200;
  int32_t height = 900;
};

struct ScreenPoint {
  double x = 0.0;
  double y = 0.0;
};

struct ScreenRect {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Contains(ScreenPoint p) const {
    return p.x >= left && p.x <= Right() && p.y >= top && p.y <= Bottom();
  }
};

// Where the parts of a picture go: the title line on top, the legend on the right, the map in
// the plot area with room for the axis ticks to its left and below it.
struct PictureLayout {
  ScreenRect title;
  ScreenRect plot;
  ScreenRect legend;
};

PictureLayout LayoutFor(PictureSize size);

// The operator's zoom and pan (and whether the background shows) on top of the picture that fits
// the whole map into the plot area: a point that the fitted picture shows at s shows at zoom * s +
// pan.
struct MapView {
  double zoom = 1.0;
  double panX = 0.0;
  double panY = 0.0;
  bool showBackground = true;  // the subject's background, when it has one
};

inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 4096.0;
// One notch of an ordinary mouse wheel (120 eighths of a degree) zooms by this factor.
inline constexpr double kZoomPerWheelNotch = 1.25;

// Zoomed by `factor` (the zoom held within kMinZoom..kMaxZoom) so that the point under `anchor`
// stays under it.
MapView ZoomedAbout(const MapView& view, ScreenPoint anchor, double factor);
MapView Panned(const MapView& view, double dx, double dy);
// Zoom and pan undone; whether the background shows stays the operator's choice.
MapView WholeMap(const MapView& view);
MapView WithBackground(const MapView& view, bool shown);

// Map units to picture pixels and back for one picture size and view. The map is the union of
// the map bounds and the chosen rectangle; it keeps its aspect ratio, north up, centred in the
// plot area. A map without width or height gets one map unit of it.
class MapTransform {
 public:
  MapTransform(const PictureSubject& subject, PictureSize size, const MapView& view);

  ScreenPoint ToScreen(double x, double y) const;
  // The map point shown at a picture pixel: x then y in map units.
  ScreenPoint ToMap(ScreenPoint screen) const;
  const PictureLayout& Layout() const { return layout_; }
  double PixelsPerUnit() const { return scale_ * view_.zoom; }

 private:
  PictureLayout layout_;
  MapView view_;
  double xMin_ = 0.0;
  double yMax_ = 0.0;
  double scale_ = 1.0;
  double originX_ = 0.0;
  double originY_ = 0.0;
};

}  // namespace tavrine
