#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

#include "picture/map_transform.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The map picture of a build as a widget: it paints what the picture layer renders, at the
// widget's size, re-rendered when the size or the view changes. The wheel zooms about the
// pointer, dragging with the left button pans, and hovering a mark (or a density cell) shows
// what is there as a tooltip.
class MapCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit MapCanvas(QWidget* parent = nullptr);

  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  const PlacementCollector* Picture() const { return picture_.get(); }
  const MapView& View() const { return view_; }
  // Back to the whole map.
  void ResetView();
  // Shows or hides the picture's background, the view otherwise as it is.
  void ShowBackground(bool shown);
  // What a tooltip at this widget position says; empty where there is nothing to tell.
  QString HoverText(QPoint position) const;
  // The picture as it is painted now.
  const QImage& Image();
  PictureSize Size() const { return {width(), height()}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetView(const MapView& view);

  std::shared_ptr<const PlacementCollector> picture_;
  MapView view_;
  QImage image_;
  bool stale_ = true;
  bool dragging_ = false;
  QPointF dragFrom_;
};

}  // namespace tavrine
