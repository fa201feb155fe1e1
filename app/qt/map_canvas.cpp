/*
 * Paints the viewer's pixels and passes size, wheel, left button and pointer on to it. The wheel,
 * press, move and leave handlers tell the viewer first and then call Refresh, which schedules a
 * repaint only if the viewer needs one. The painting itself follows in paintEvent, which fetches
 * the pixels through Image.
 */
#include "app/qt/map_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <string>

#include "app/platform/screen_text.h"

namespace tavrine {

namespace {

ScreenPoint PointOf(const QPointF& at) {
  return {at.x(), at.y()};
}

}  // namespace

QString MapScreenText(std::string_view bytes) {
  const std::string shown = ShownText(bytes);
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

MapCanvas::MapCanvas(MapViewer& viewer, QWidget* parent) : QWidget(parent), viewer_(viewer) {
  // Without tracking, Qt reports moves only while a button is held, and hovering would show no
  // tooltip.
  setMouseTracking(true);
  setMinimumSize(320, 240);
  // Tells Qt that painting covers the widget, so it does not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void MapCanvas::Refresh() {
  if (viewer_.NeedsRendering()) update();
  if (viewer_.Hover().empty()) QToolTip::hideText();
}

// The image borrows the viewer's memory and copies nothing, so it must be fetched again once the
// pixels may have changed. A row takes four bytes a pixel: 320 pixels are 1280 bytes.
const QImage& MapCanvas::Image() {
  const std::vector<uint32_t>& pixels = viewer_.Pixels();
  const PictureSize size = viewer_.Size();
  // The viewer's words are the layout of this format: the image reads them where they are.
  image_ = pixels.empty()
               ? QImage()
               : QImage(reinterpret_cast<const uchar*>(pixels.data()), size.width, size.height,
                        size.width * 4, QImage::Format_ARGB32_Premultiplied);
  return image_;
}

void MapCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Image());
}

void MapCanvas::resizeEvent(QResizeEvent* event) {
  // No Refresh here, as Qt sends a paint event after resizing a visible widget.
  viewer_.Resize({event->size().width(), event->size().height()});
}

void MapCanvas::wheelEvent(QWheelEvent* event) {
  // Qt counts in eighths of a degree, so a common wheel's notch of 15 degrees arrives as 120.
  viewer_.WheelTurned(PointOf(event->position()), event->angleDelta().y());
  Refresh();
  event->accept();
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  viewer_.ButtonPressed(PointOf(event->position()));
  Refresh();
  setCursor(Qt::ClosedHandCursor);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
  viewer_.PointerMoved(PointOf(event->position()));
  Refresh();
  if (!viewer_.Hover().empty()) {
    QToolTip::showText(event->globalPosition().toPoint(), MapScreenText(viewer_.Hover()), this);
  }
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  viewer_.ButtonReleased();
  unsetCursor();
}

void MapCanvas::leaveEvent(QEvent*) {
  viewer_.PointerLeft();
  Refresh();
}

}  // namespace tavrine
