#pragma once

#include <QDialog>
#include <QProgressDialog>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/dialog_window.h"
#include "app/platform/progress_pacer.h"
#include "app/qt/dialog_form.h"
#include "app/qt/map_window.h"

namespace tavrine {

// The main form as a Qt dialog. Routes the operator's actions to the dialog logic: clicks,
// slider releases, and every edit box change that the program did not make itself.
class QtDialogWindow : public QDialog, public DialogWindow {
  Q_OBJECT

 public:
  // Asks for an existing file, opening in `initialDirectory` (empty: where the chooser likes);
  // the path chosen, or nullopt when the operator cancels.
  using OpenFileChooser = std::function<std::optional<QString>(
      QWidget* owner, const QString& filter, const QString& initialDirectory)>;

  // `chooseOpenFile` defaults to Qt's file dialog.
  explicit QtDialogWindow(QWidget* parent = nullptr, OpenFileChooser chooseOpenFile = nullptr);

  // Routes the notifications to `events` and runs its initialisation; the window is not
  // shown. RunModal does this, then shows the form modally.
  void Initialise(DialogEvents& events);

  int RunModal(DialogEvents& events) override;

  void SetControlText(int id, const std::string& text) override;
  std::string GetControlText(int id, int capacity) const override;
  void EnableControl(int id, bool enable) override;
  bool IsControlEnabled(int id) const override;

  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;

  void SetSliderRange(int id, int32_t minimum, int32_t maximum) override;
  void SetSliderPosition(int id, int32_t position) override;
  int32_t GetSliderPosition(int id) const override;

  void ShowListLines(int id, const SharedListLines& lines, int32_t from) override;

  // Qt's own progress dialog, modal over the form; it shows when the pacer says, as the Win32
  // window's does, not by its own estimate. Only the pacer's steps reach it: only then does the
  // window process events (paints, the Cancel button), so a report costs next to nothing and
  // the command runs at nearly its own speed.
  bool ReportProgress(int64_t done, int64_t total) override;
  void EndProgress() override;
  // The progress dialog of the command that runs, or null.
  QProgressDialog* Progress() const { return progress_.get(); }

  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& initialDirectory) override;
  void ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) override;
  void RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) override;

  // The control with this id, or null.
  QWidget* Control(int id) const;
  // The map window, once "Show Map" has opened it; null before.
  MapWindow* ShownMapWindow() const { return mapWindow_; }

 private:
  void RouteNotifications();
  template <typename Map>
  static typename Map::mapped_type Find(const Map& map, int id);

  OpenFileChooser chooseOpenFile_;
  DialogControls controls_;
  DialogEvents* events_ = nullptr;
  // True while the program sets an edit box's text: that change is not reported back.
  bool settingText_ = false;
  // Qt's dialog with its way to show at once in reach: once shown so, each value it is given
  // processes the window's events.
  class PacedProgressDialog : public QProgressDialog {
   public:
    using QProgressDialog::forceShow;
    using QProgressDialog::QProgressDialog;
  };
  std::unique_ptr<PacedProgressDialog> progress_;
  std::optional<ProgressPacer> pacer_;
  MapWindow* mapWindow_ = nullptr;
};

}  // namespace tavrine
