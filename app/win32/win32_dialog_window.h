#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "app/platform/chooser_folder.h"
#include "app/platform/dialog_window.h"
#include "app/win32/map_window.h"
#include "app/win32/message_list_view.h"
#include "app/win32/open_file_chooser.h"
#include "app/win32/progress_window.h"

namespace tavrine {

// The main form as a Win32 dialog from the program's dialog resource. Routes the operator's
// actions to the dialog logic: clicks, slider releases by the mouse, and every edit box change
// that the program did not make itself.
class Win32DialogWindow : public DialogWindow {
 public:
  // The chooser's folder is kept in `folderMemory`; by default in the registry of the user.
  // `chooseOpenFile` defaults to the system's dialog.
  explicit Win32DialogWindow(std::unique_ptr<FolderMemory> folderMemory = nullptr,
                             OpenFileChooser chooseOpenFile = nullptr);
  ~Win32DialogWindow() override;
  Win32DialogWindow(const Win32DialogWindow&) = delete;
  Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

  // Creates the form, routes its notifications to `events` and runs the logic's
  // initialisation; the form is not shown. RunModal does this, then shows the form and runs
  // it modally.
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

  bool ReportProgress(int64_t done, int64_t total) override;
  void EndProgress() override;
  // The progress window of the command that runs, or null.
  ProgressWindow* Progress() const { return progress_.get(); }

  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& initialDirectory) override;
  void ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) override;
  void RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) override;

  // The form, once created.
  HWND Form() const { return form_; }
  // The control with this id, or null.
  HWND Control(int id) const;
  // The map window, once "Show Map" has opened it; null before.
  MapWindow* ShownMapWindow() const { return mapWindow_.get(); }

  // A property that the form carries once it is initialised and shown, for programs that drive
  // it from outside: they wait for it before they touch a control.
  static constexpr wchar_t kReadyProperty[] = L"TavrineFormReady";

 private:
  static INT_PTR CALLBACK DialogProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The form's answer to a control's notification.
  LRESULT OnNotify(NMHDR& header);
  void OnCommand(int id, int code);
  void OnRadioClicked(int id);
  void End(int result);
  void SetUpFonts();

  std::unique_ptr<FolderMemory> folderMemory_;
  OpenFileChooser chooseOpenFile_;
  HINSTANCE instance_;
  HWND form_ = nullptr;
  DialogEvents* events_ = nullptr;
  // True while the program sets an edit box's text: that change is not reported back.
  bool settingText_ = false;
  std::optional<int> result_;
  std::unique_ptr<MessageListView> messages_;
  std::unique_ptr<ProgressWindow> progress_;
  std::unique_ptr<MapWindow> mapWindow_;
  HFONT buildFont_ = nullptr;
};

}  // namespace tavrine
