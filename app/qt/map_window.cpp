#include "app/qt/map_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <utility>

#include "app/qt/qt_file_dialog.h"
#include "app/qt/screen_text.h"
#include "config/text_conversion.h"
#include "picture/picture_output.h"

namespace tavrine {

namespace {

QPushButton* NamedButton(QWidget* parent, const QString& text, const char* objectName) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setAccessibleName(text);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

MapWindow::MapWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      canvas_(new MapCanvas(this)),
      wholeMap_(NamedButton(this, QStringLiteral("Whole Map"), "wholeMap")),
      background_(new QCheckBox(QStringLiteral("Background"), this)),
      save_(NamedButton(this, QStringLiteral("Save Picture\u2026"), "savePicture")),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("mapWindow"));
  setWindowTitle(QStringLiteral("Vehicle Tavrine map"));
  setAccessibleName(windowTitle());
  canvas_->setObjectName(QStringLiteral("mapPicture"));
  canvas_->setAccessibleName(QStringLiteral("Map picture"));
  // The status line has no name of its own: assistive tools read its text as its name.
  status_->setObjectName(QStringLiteral("mapStatus"));

  background_->setObjectName(QStringLiteral("showBackground"));
  background_->setAccessibleName(background_->text());
  background_->setChecked(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(wholeMap_);
  buttons->addWidget(background_);
  buttons->addWidget(status_, 1);
  buttons->addWidget(save_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas_, 1);
  layout->addLayout(buttons);
  resize(1000, 760);

  connect(wholeMap_, &QPushButton::clicked, canvas_, &MapCanvas::ResetView);
  connect(save_, &QPushButton::clicked, this, &MapWindow::SavePicture);
  connect(background_, &QCheckBox::toggled, canvas_, &MapCanvas::ShowBackground);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void MapWindow::ShowPicture(std::shared_ptr<const PlacementCollector> picture) {
  SetPicture(std::move(picture));
  show();
  raise();
  activateWindow();
}

void MapWindow::SetPicture(std::shared_ptr<const PlacementCollector> picture) {
  const bool hasBackground = picture && picture->Subject().background;
  canvas_->SetPicture(std::move(picture));
  // A new picture starts with its background shown; without one there is nothing to switch.
  background_->setChecked(true);
  background_->setEnabled(hasBackground);
  status_->clear();
}

void MapWindow::SavePicture() {
  const PlacementCollector* picture = canvas_->Picture();
  if (picture == nullptr) return;
  const QString suggested = ToScreenText(NarrowToWide(PictureNameFor(picture->Subject().fileName)));
  const std::optional<QString> path = QtFileDialog::ChooseSaveFile(
      this, {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)")}, suggested);
  if (!path) return;
  std::string errorText;
  if (WritePicture(*picture, canvas_->Size(), canvas_->View(),
                   QFile::encodeName(*path).toStdString(), errorText)) {
    status_->setText(QStringLiteral("Saved ") + *path);
  } else {
    status_->setText(ToScreenText(NarrowToWide(errorText)));
  }
}

}  // namespace tavrine
