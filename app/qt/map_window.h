#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "app/qt/map_canvas.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The separate, resizable, non-modal window that shows the map picture of the last build over
// the form: the picture, "Whole Map" to undo zoom and pan, "Background" to show or hide the map
// image (or the mask's ground) beneath the marks, and "Save Picture…" to write what it shows as
// PNG or SVG. Every control has an object name and an accessible name. Escape closes
// it, as the form has no window manager's close box to count on.
class MapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MapWindow(QWidget* parent = nullptr);

  // Shows the picture and brings the window to the front.
  void ShowPicture(std::shared_ptr<const PlacementCollector> picture);
  // Shows the picture in place of the one shown, leaving the window where it stands.
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  MapCanvas& Canvas() { return *canvas_; }
  // Asks for a file name and writes the picture there; the outcome shows beside the buttons.
  void SavePicture();
  QString Status() const { return status_->text(); }

 private:
  MapCanvas* canvas_;
  QPushButton* wholeMap_;
  QCheckBox* background_;
  QPushButton* save_;
  QLabel* status_;
};

}  // namespace tavrine
