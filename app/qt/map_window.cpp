/*
 * Joins the map viewer to a canvas, its buttons and a status line. The viewer holds the state: the
 * buttons and SetPicture change it and then call ShowViewerState, which copies the result to the
 * widgets. Zooming and panning go from the canvas straight to the viewer without that call. To
 * save, the viewer is given a function that asks for the path, so the choice of file stays here
 * and the rest of the work there.
 */
#include "app/qt/map_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>
#include <string>
#include <utility>

#include "app/map_window_texts.h"
#include "app/qt/qt_file_dialog.h"

namespace tavrine {

namespace {

QPushButton* NamedButton(QWidget* parent, std::string_view text, const char* objectName) {
  auto* button = new QPushButton(MapScreenText(text), parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(button->text());
  button->setAutoDefault(false);
  return button;
}

std::optional<QString> ShowSaveDialog(QWidget* owner, const QString& suggestedName) {
  QStringList filters;
  for (const PictureFileType& type : kPictureFileTypes) filters << MapScreenText(type.description);
  return QtFileDialog::ChooseSaveFile(owner, filters, suggestedName);
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns it. An empty
// chooser is replaced by the save dialog, so chooseSave_ can be called without a check.
MapWindow::MapWindow(QWidget* parent, SaveChooser chooseSave)
    : QWidget(parent, Qt::Window),
      chooseSave_(chooseSave ? std::move(chooseSave) : ShowSaveDialog),
      canvas_(new MapCanvas(viewer_, this)),
      wholeMap_(NamedButton(this, kWholeMapLabel, "wholeMap")),
      background_(new QCheckBox(MapScreenText(kBackgroundLabel), this)),
      save_(NamedButton(this, kSavePictureLabel, "savePicture")),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("mapWindow"));
  setWindowTitle(MapScreenText(kMapWindowCaption));
  setAccessibleName(windowTitle());
  canvas_->setObjectName(QStringLiteral("mapPicture"));
  canvas_->setAccessibleName(MapScreenText(kMapPictureName));
  // The status line has no name of its own: assistive tools read its text as its name.
  status_->setObjectName(QStringLiteral("mapStatus"));

  background_->setObjectName(QStringLiteral("showBackground"));
  background_->setAccessibleName(background_->text());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(wholeMap_);
  buttons->addWidget(background_);
  buttons->addWidget(status_, 1);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas_, 1);
  layout->addLayout(buttons);
  resize(kMapWindowSize.width, kMapWindowSize.height);
  // Gives the widgets the viewer's initial state, before a picture is set.
  ShowViewerState();

  connect(wholeMap_, &QPushButton::clicked, this, [this] {
    viewer_.ShowWholeMap();
    ShowViewerState();
  });
  connect(save_, &QPushButton::clicked, this, &MapWindow::SavePicture);
  // Clicked, not toggled: only the operator's change goes to the viewer.
  connect(background_, &QCheckBox::clicked, this, [this](bool shown) {
    viewer_.ShowBackground(shown);
    ShowViewerState();
  });
  // A shortcut works wherever the focus is in this window. Closing only hides the window, as
  // WA_DeleteOnClose is not set here, so a later ShowPicture can show it again.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void MapWindow::ShowPicture(std::shared_ptr<const PlacementCollector> picture) {
  // Set before the window shows, so its first painting already has the new picture.
  SetPicture(std::move(picture));
  show();
  // For a window that is already open, show changes nothing; these two calls bring it forward.
  raise();
  activateWindow();
}

void MapWindow::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  viewer_.SetPicture(std::move(picture));
  ShowViewerState();
}

void MapWindow::SavePicture() {
  viewer_.SavePicture([this](const std::string& suggestedName) -> std::optional<std::string> {
    const std::optional<QString> path = chooseSave_(this, MapScreenText(suggestedName));
    // A cancelled dialog is passed on as nullopt, which keeps it apart from a chosen name.
    if (!path) return std::nullopt;
    // The viewer takes the name as bytes in the file system's encoding, not as Qt's UTF-16.
    return QFile::encodeName(*path).toStdString();
  });
  // Runs after a cancel too, so the status line shows whatever the viewer now reports.
  ShowViewerState();
}

void MapWindow::ShowViewerState() {
  // This can emit toggled but not clicked, so it does not call back into the viewer.
  background_->setChecked(viewer_.View().showBackground);
  background_->setEnabled(viewer_.CanSwitchBackground());
  status_->setText(MapScreenText(viewer_.Status()));
  canvas_->Refresh();
}

}  // namespace tavrine
