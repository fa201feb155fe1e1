#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string_view>

#include "app/map_viewer.h"

namespace tavrine {

// A text of the map viewer as the window shows it.
QString MapScreenText(std::string_view bytes);

// The map picture of a build as a widget: it paints what the viewer renders at the widget's
// size and hands it the wheel, the left button and the pointer; the tooltip shows what the
// viewer tells of the place under the pointer.
class MapCanvas : public QWidget {
  Q_OBJECT

 public:
  MapCanvas(MapViewer& viewer, QWidget* parent);

  // Paints again when the viewer's picture changed, and hides a tooltip that it no longer tells.
  void Refresh();
  // The picture as it is painted now.
  const QImage& Image();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  MapViewer& viewer_;
  QImage image_;
};

}  // namespace tavrine
