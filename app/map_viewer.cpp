/*
 * Keeps the state of the map window between the operator's input and the drawing. Input that
 * changes the view goes through SetView, which marks the pixels stale, and the next call of Pixels
 * renders them once, however many changes came before. Hit tests and saving work from the same
 * picture, size and view, so they need no rendering first.
 */
#include "app/map_viewer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "picture/hit_test.h"
#include "picture/picture_format.h"
#include "picture/picture_output.h"

namespace tavrine {

namespace {

constexpr uint32_t kWhite = 0xffffffffu;

}  // namespace

void MapViewer::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  picture_ = std::move(picture);
  hover_.clear();
  status_.clear();
  SetView({});
}

void MapViewer::Resize(PictureSize size) {
  if (size.width == size_.width && size.height == size_.height) return;
  size_ = size;
  stale_ = true;
}

void MapViewer::WheelTurned(ScreenPoint at, int eighthsOfDegree) {
  if (eighthsOfDegree == 0) return;
  // A turn of 60 is half a notch and zooms by the square root of the factor; a negative turn zooms
  // the other way.
  const double notches = eighthsOfDegree / static_cast<double>(kWheelNotch);
  hover_.clear();
  SetView(ZoomedAbout(view_, at, std::pow(kZoomPerWheelNotch, notches)));
}

void MapViewer::ButtonPressed(ScreenPoint at) {
  dragging_ = true;
  dragFrom_ = at;
  hover_.clear();
}

void MapViewer::PointerMoved(ScreenPoint at) {
  if (!dragging_) {
    hover_ = HoverTextAt(at);
    return;
  }
  SetView(Panned(view_, at.x - dragFrom_.x, at.y - dragFrom_.y));
  // Each move pans by the step since the last one: from x 10 to 15 to 18 pans 5, then 3. With the
  // start left at 10, the second would pan 8.
  dragFrom_ = at;
}

void MapViewer::ButtonReleased() {
  dragging_ = false;
}

void MapViewer::PointerLeft() {
  hover_.clear();
}

void MapViewer::ShowWholeMap() {
  SetView(WholeMap(view_));
}

void MapViewer::ShowBackground(bool shown) {
  SetView(WithBackground(view_, shown));
}

void MapViewer::SavePicture(const SaveChooser& choose) {
  if (!picture_) return;
  const std::optional<std::string> path = choose(PictureNameFor(picture_->Subject().fileName));
  if (!path) return;
  std::string errorText;
  status_ = WritePicture(*picture_, size_, view_, *path, errorText) ? "Saved " + *path
                                                                    : std::move(errorText);
}

bool MapViewer::CanSwitchBackground() const {
  return picture_ && picture_->Subject().background;
}

std::string MapViewer::HoverTextAt(ScreenPoint pixel) const {
  if (!picture_) return {};
  const MapTransform transform(picture_->Subject(), size_, view_);
  // The pixel's centre: the pointer stands somewhere in the pixel, the hit is judged from there.
  const ScreenPoint centre{std::floor(pixel.x) + 0.5, std::floor(pixel.y) + 0.5};
  return DescribeAt(*picture_, transform, centre);
}

const std::vector<uint32_t>& MapViewer::Pixels() {
  if (!stale_) return pixels_;
  // Cleared before drawing, so a failed rendering stays white and is not tried again until the
  // view, size or picture changes.
  stale_ = false;
  pixels_.assign(static_cast<std::size_t>(std::max(size_.width, 0)) * std::max(size_.height, 0),
                 kWhite);
  if (pixels_.empty() || !picture_) return pixels_;
  if (!RenderIntoPixels(*picture_, size_, view_, reinterpret_cast<unsigned char*>(pixels_.data()),
                        size_.width * 4)) {
    // A failed rendering may have drawn part of the picture, so everything goes back to white.
    pixels_.assign(pixels_.size(), kWhite);
  }
  return pixels_;
}

void MapViewer::SetView(const MapView& view) {
  view_ = view;
  stale_ = true;
}

}  // namespace tavrine
