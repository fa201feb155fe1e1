#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/map_viewer.h"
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
  // Asks where a picture goes, starting from `suggestedName`; nullopt when the operator cancels.
  using SaveChooser =
      std::function<std::optional<QString>(QWidget* owner, const QString& suggestedName)>;

  // `chooseSave` defaults to Qt's save dialog.
  explicit MapWindow(QWidget* parent = nullptr, SaveChooser chooseSave = nullptr);

  // Shows the picture and brings the window to the front.
  void ShowPicture(std::shared_ptr<const PlacementCollector> picture);
  // Shows the picture in place of the one shown, leaving the window where it stands.
  void SetPicture(std::shared_ptr<const PlacementCollector> picture);
  const MapViewer& Viewer() const { return viewer_; }
  MapCanvas& Canvas() { return *canvas_; }
  // Asks for a file name and writes the picture there; the outcome shows beside the buttons.
  void SavePicture();
  QString Status() const { return status_->text(); }

 private:
  // The buttons and the status line as the viewer has them, and the picture painted again.
  void ShowViewerState();

  MapViewer viewer_;
  SaveChooser chooseSave_;
  MapCanvas* canvas_;
  QPushButton* wholeMap_;
  QCheckBox* background_;
  QPushButton* save_;
  QLabel* status_;
};

}  // namespace tavrine
