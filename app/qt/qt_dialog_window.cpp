/*
 * Puts the dialog logic's interface onto Qt widgets, which are looked up by control id. The
 * constructor builds the form and then connects its signals, but these reach the logic only after
 * Initialise has set `events_`. In the other direction the logic calls the setters and getters,
 * where an id without a matching control is ignored or answers with a neutral value. Progress
 * reports run through a pacer that lives as long as the progress dialog, and file choices pass
 * through a remembered folder.
 */
#include "app/qt/qt_dialog_window.h"

#include <QIcon>
#include <QScopedValueRollback>
#include <QSettings>
#include <limits>
#include <utility>

#include "app/platform/chooser_folder.h"
#include "app/platform/control_ids.h"
#include "app/platform/form_texts.h"
#include "app/platform/progress_text.h"
#include "app/platform/screen_text.h"
#include "app/qt/qt_file_dialog.h"

namespace tavrine {

namespace {

// The folder of the file chosen last, kept in Qt's settings store of the user (not in the
// tool's own settings files).
class QtFolderMemory : public FolderMemory {
 public:
  std::string Recall() const override {
    const QString folder = Settings().value(kKey).toString();
    return folder.isEmpty() ? std::string() : QtFileDialog::PathBytes(folder);
  }
  void Keep(const std::string& folder) override {
    Settings().setValue(kKey, QtFileDialog::PathOfBytes(folder));
  }

 private:
  static constexpr char kKey[] = "fileChooser/lastOpenFolder";
  static QSettings Settings() {
    return QSettings(QStringLiteral("Tavrine"), QStringLiteral("Tavrine"));
  }
};

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title remains.
// BuildDialogForm must come before RouteNotifications, which walks the control maps it returns,
// and before sizeHint, which measures the finished form.
QtDialogWindow::QtDialogWindow(QWidget* parent, OpenFileChooser chooseOpenFile)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      chooseOpenFile_(chooseOpenFile ? std::move(chooseOpenFile) : QtFileDialog::ChooseOpenFile) {
  setWindowTitle(QStringLiteral(FORM_TEXT_CAPTION));
  setWindowIcon(QIcon(QStringLiteral(":/tavrine/tavrine.png")));
  controls_ = BuildDialogForm(*this);
  RouteNotifications();
  resize(sizeHint());
}

template <typename Map>
typename Map::mapped_type QtDialogWindow::Find(const Map& map, int id) {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second;
}

QWidget* QtDialogWindow::Control(int id) const {
  return Find(controls_.all, id);
}

void QtDialogWindow::RouteNotifications() {
  for (const auto& [id, button] : controls_.buttons) {
    // This button ends the modal run by itself, with QDialog::Accepted as the result of exec; the
    // logic gets no OnClicked for it.
    if (id == ControlId::kDone) {
      connect(button, &QAbstractButton::clicked, this, &QDialog::accept);
      continue;
    }
    connect(button, &QAbstractButton::clicked, this, [this, id = id] {
      if (events_ != nullptr) events_->OnClicked(id);
    });
  }
  // setValue does not emit sliderReleased, so positions set by the program need no guard like
  // `settingText_`.
  for (const auto& [id, slider] : controls_.sliders) {
    connect(slider, &QSlider::sliderReleased, this, [this, id = id] {
      if (events_ != nullptr) events_->OnSliderReleased(id);
    });
  }
  for (const auto& [id, edit] : controls_.edits) {
    // textChanged, not textEdited: paste, undo and assistive tools must reach the logic too.
    connect(edit, &QLineEdit::textChanged, this, [this, id = id] {
      if (events_ != nullptr && !settingText_) events_->OnTextChanged(id);
    });
  }
}

void QtDialogWindow::Initialise(DialogEvents& events) {
  events_ = &events;
  events.OnInitDialog();
}

int QtDialogWindow::RunModal(DialogEvents& events) {
  Initialise(events);
  return exec();
}

void QtDialogWindow::SetControlText(int id, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (QLineEdit* edit = Find(controls_.edits, id)) {
    // setText emits textChanged before it returns, so the flag must be up around the call; the
    // rollback then restores the value it had before.
    const QScopedValueRollback quiet(settingText_, true);
    edit->setText(value);
  } else if (QAbstractButton* button = Find(controls_.buttons, id)) {
    button->setText(value);
  }
}

std::string QtDialogWindow::GetControlText(int id, int capacity) const {
  QString shown;
  if (const QLineEdit* edit = Find(controls_.edits, id)) {
    shown = edit->text();
  } else if (const QAbstractButton* button = Find(controls_.buttons, id)) {
    shown = button->text();
  }
  // The cut is made on the UTF-8 bytes, not on QString's UTF-16 units; an id that is neither edit
  // box nor button leaves `shown` empty.
  return CutToCapacity(shown.toStdString(), capacity);
}

void QtDialogWindow::EnableControl(int id, bool enable) {
  if (QWidget* control = Control(id)) control->setEnabled(enable);
}

bool QtDialogWindow::IsControlEnabled(int id) const {
  const QWidget* control = Control(id);
  return control != nullptr && control->isEnabled();
}

bool QtDialogWindow::IsChecked(int id) const {
  const QAbstractButton* button = Find(controls_.buttons, id);
  return button != nullptr && button->isChecked();
}

void QtDialogWindow::SetChecked(int id, bool checked) {
  QAbstractButton* button = Find(controls_.buttons, id);
  if (button == nullptr || !button->isCheckable()) return;
  // The logic checks and unchecks each button on its own; only the operator's clicks are
  // exclusive within a group.
  const bool exclusive = button->autoExclusive();
  // While autoExclusive is on, Qt unchecks the siblings of a newly checked button and will not
  // uncheck the group's checked one.
  button->setAutoExclusive(false);
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
}

void QtDialogWindow::SetSliderRange(int id, int32_t minimum, int32_t maximum) {
  if (QSlider* slider = Find(controls_.sliders, id)) slider->setRange(minimum, maximum);
}

void QtDialogWindow::SetSliderPosition(int id, int32_t position) {
  // QSlider holds the value within its range, so a range that fits must be set before the
  // position.
  if (QSlider* slider = Find(controls_.sliders, id)) slider->setValue(position);
}

int32_t QtDialogWindow::GetSliderPosition(int id) const {
  const QSlider* slider = Find(controls_.sliders, id);
  return slider == nullptr ? 0 : slider->value();
}

void QtDialogWindow::ShowListLines(int id, const SharedListLines& lines, int32_t from) {
  if (id == ControlId::kMessages) controls_.messages->Show(lines, from);
}

namespace {

QString ProgressLabel(int64_t done, int64_t total) {
  return QString::fromStdString(ProgressText(done, total));
}

}  // namespace

// The first report only creates the dialog and the pacer and returns true. Later ones return true
// without touching the dialog unless the pacer grants a step, so a Cancel click is noticed at a
// granted step. False asks the caller to stop.
bool QtDialogWindow::ReportProgress(int64_t done, int64_t total) {
  if (!progress_) {
    // The maximum is the bar value of a finished run, which puts it on the same scale as the
    // values set later.
    progress_ = std::make_unique<PacedProgressDialog>(ProgressLabel(0, total),
                                                      QStringLiteral(FORM_TEXT_CANCEL), 0,
                                                      ProgressBarValue(total, total), this);
    progress_->setWindowTitle(QStringLiteral(FORM_TEXT_PROGRESS_CAPTION));
    progress_->setWindowModality(Qt::WindowModal);
    // Never shown by its own estimate or timer: the pacer decides.
    progress_->setMinimumDuration(std::numeric_limits<int>::max());
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    pacer_.emplace();
    progress_->setValue(0);
    return true;
  }
  if (!pacer_->Step(done, total)) return true;
  if (pacer_->DueToShow()) progress_->forceShow();
  progress_->setLabelText(ProgressLabel(done, total));
  // Once the dialog shows, processes events: paints and the Cancel button.
  progress_->setValue(ProgressBarValue(done, total));
  // Read after setValue, as the click that cancels can be handled in there.
  return !progress_->wasCanceled();
}

// Dropping both makes the next report start anew, with a hidden dialog and no earlier cancel.
void QtDialogWindow::EndProgress() {
  progress_.reset();
  pacer_.reset();
}

std::optional<std::string> QtDialogWindow::ChooseOpenFile(const std::string& filter,
                                                          const std::string& initialDirectory) {
  QtFolderMemory memory;
  const QString start = QtFileDialog::PathOfBytes(ChooserStartFolder(initialDirectory, memory));
  const std::optional<QString> chosen =
      chooseOpenFile_(this, QString::fromStdString(filter), start);
  if (!chosen) return std::nullopt;
  std::string path = QtFileDialog::PathBytes(*chosen);
  RememberChosenFile(path, memory);
  return path;
}

void QtDialogWindow::ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  // A window of its own that belongs to the form: it stays over the form and takes input while
  // the form runs modally.
  if (mapWindow_ == nullptr) mapWindow_ = new MapWindow(this);
  mapWindow_->ShowPicture(std::move(picture));
}

// A closed map window keeps its old picture; ShowMapWindow hands it a current one when it opens
// again.
void QtDialogWindow::RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  if (mapWindow_ != nullptr && mapWindow_->isVisible()) mapWindow_->SetPicture(std::move(picture));
}

}  // namespace tavrine
