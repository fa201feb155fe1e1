#include "app/qt/map_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "app/qt/screen_text.h"
#include "config/text_conversion.h"
#include "picture/hit_test.h"
#include "picture/picture_output.h"

namespace tavrine {

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(320, 240);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void MapCanvas::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  picture_ = std::move(picture);
  view_ = {};
  stale_ = true;
  update();
}

void MapCanvas::ResetView() {
  SetView(WholeMap(view_));
}

void MapCanvas::ShowBackground(bool shown) {
  SetView(WithBackground(view_, shown));
}

void MapCanvas::SetView(const MapView& view) {
  view_ = view;
  stale_ = true;
  update();
}

const QImage& MapCanvas::Image() {
  if (!stale_ && image_.size() == size()) return image_;
  image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::white);
  // The image shares cairo's ARGB32 layout, so the picture layer draws straight into it.
  if (picture_ && !RenderIntoPixels(*picture_, Size(), view_, image_.bits(),
                                    static_cast<int32_t>(image_.bytesPerLine()))) {
    image_.fill(Qt::white);
  }
  stale_ = false;
  return image_;
}

QString MapCanvas::HoverText(QPoint position) const {
  if (!picture_) return {};
  const MapTransform transform(picture_->Subject(), Size(), view_);
  const ScreenPoint point{position.x() + 0.5, position.y() + 0.5};
  return ToScreenText(NarrowToWide(DescribeAt(*picture_, transform, point)));
}

void MapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Image());
}

void MapCanvas::resizeEvent(QResizeEvent*) {
  stale_ = true;
}

void MapCanvas::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0.0) return;
  const QPointF at = event->position();
  SetView(ZoomedAbout(view_, {at.x(), at.y()}, std::pow(kZoomPerWheelNotch, notches)));
  event->accept();
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  dragFrom_ = event->position();
  QToolTip::hideText();
  setCursor(Qt::ClosedHandCursor);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (dragging_) {
    SetView(Panned(view_, at.x() - dragFrom_.x(), at.y() - dragFrom_.y()));
    dragFrom_ = at;
    return;
  }
  const QString text = HoverText(at.toPoint());
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
  }
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  unsetCursor();
}

}  // namespace tavrine
