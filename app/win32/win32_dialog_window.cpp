/*
 * Runs the main form as a modeless dialog under a message loop of its own, and stands between its
 * controls and the dialog logic. DialogProc finds the object and HandleMessage sorts the messages;
 * clicks, edits and slider releases then go to events_. The logic answers through the control
 * methods, which do nothing or return an empty value when the form or control does not exist.
 * Initialise has to come first, since it creates the form and the message list. The progress and
 * map windows are made only when first needed, and both are given the form.
 */
#include "app/win32/win32_dialog_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "app/platform/screen_text.h"
#include "app/win32/open_file_chooser.h"
#include "app/win32/registry_folder_memory.h"
#include "app/win32/resource_ids.h"
#include "app/win32/window_owner.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

// The Build SQL button's text is half as large again as the form's, and bold.
constexpr int kBuildFontScalePercent = 150;
// Sent to the form itself once the system has scaled the form to a new DPI.
constexpr UINT kRescaleFonts = WM_APP + 1;
// Ticks on a slider: about this many along its scale.
constexpr int32_t kSliderTicks = 10;

}  // namespace

Win32DialogWindow::Win32DialogWindow(std::unique_ptr<FolderMemory> folderMemory,
                                     OpenFileChooser chooseOpenFile)
    : folderMemory_(folderMemory ? std::move(folderMemory)
                                 : std::make_unique<RegistryFolderMemory>()),
      chooseOpenFile_(chooseOpenFile ? std::move(chooseOpenFile) : ShowOpenFileDialog),
      instance_(GetModuleHandleW(nullptr)) {}

Win32DialogWindow::~Win32DialogWindow() {
  // Both windows were made with the form's handle, and the progress window enables the form as it
  // goes, so they go before it. The font goes last, because the Build SQL button uses it until the
  // form is destroyed.
  progress_.reset();
  mapWindow_.reset();
  if (form_ != nullptr) DestroyWindow(form_);
  if (buildFont_ != nullptr) DeleteObject(buildFont_);
}

void Win32DialogWindow::Initialise(DialogEvents& events) {
  form_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_TAVRINE_FORM), nullptr, DialogProc,
                             reinterpret_cast<LPARAM>(this));
  // RunModal recognises this failure by the null form_; the logic is never initialised then.
  if (form_ == nullptr) return;
  for (const auto& [size, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
    const int pixels = GetSystemMetrics(metric);
    // A shared icon belongs to the system, so nothing here destroys it.
    HANDLE icon = LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TAVRINE), IMAGE_ICON, pixels, pixels,
                             LR_DEFAULTCOLOR | LR_SHARED);
    SendMessageW(form_, WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
  }
  SetUpFonts();
  // The list must exist before OnInitDialog, as ShowListLines drops lines while messages_ is null.
  // Until events_ is set, OnCommand ignores what the controls send while the form is being made.
  messages_ = std::make_unique<MessageListView>(GetDlgItem(form_, ControlId::kMessages));
  events_ = &events;
  events.OnInitDialog();
}

// Runs at start and again after each DPI change, deriving the button's font from the form's
// current one, so that the scale is never applied twice.
void Win32DialogWindow::SetUpFonts() {
  auto* formFont = reinterpret_cast<HFONT>(SendMessageW(form_, WM_GETFONT, 0, 0));
  LOGFONTW large{};
  if (formFont == nullptr || GetObjectW(formFont, sizeof(large), &large) == 0) return;
  // A negative height keeps its sign: -12 becomes -18.
  large.lfHeight = MulDiv(large.lfHeight, kBuildFontScalePercent, 100);
  large.lfWeight = FW_BOLD;
  HFONT previous = std::exchange(buildFont_, CreateFontIndirectW(&large));
  SendDlgItemMessageW(form_, ControlId::kBuildSql, WM_SETFONT, reinterpret_cast<WPARAM>(buildFont_),
                      TRUE);
  // Deleted only now, since the button used the old font until it got the new one.
  if (previous != nullptr) DeleteObject(previous);
}

int Win32DialogWindow::RunModal(DialogEvents& events) {
  Initialise(events);
  if (form_ == nullptr) return IDCANCEL;
  ShowWindow(form_, SW_SHOW);
  SetForegroundWindow(form_);
  SetPropW(form_, kReadyProperty, reinterpret_cast<HANDLE>(1));
  result_.reset();
  MSG message;
  // End fills result_ from within a dispatched message, and the loop stops once that message is
  // done.
  while (!result_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the run as a cancel. The quit
    // is posted again so that an outer loop sees it too.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      result_ = IDCANCEL;
      break;
    }
    // IsDialogMessageW handles Tab, Enter, Esc and the like, and has already dispatched what it
    // accepts, so such a message must not be dispatched again. The map window gets its turn only
    // with what the form did not take.
    if (IsDialogMessageW(form_, &message)) continue;
    if (mapWindow_ && mapWindow_->TakeDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  RemovePropW(form_, kReadyProperty);
  ShowWindow(form_, SW_HIDE);
  if (mapWindow_) mapWindow_.reset();
  return *result_;
}

// Only notes the result; RunModal hides the form after its loop, and the destructor destroys it.
void Win32DialogWindow::End(int result) {
  result_ = result;
}

INT_PTR CALLBACK Win32DialogWindow::DialogProc(HWND form, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  auto* self = DialogOwner<Win32DialogWindow>(form, message, lParam);
  if (message == WM_INITDIALOG) return TRUE;
  // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when the dialog has no object
  // yet.
  return self == nullptr ? FALSE : self->HandleMessage(message, wParam, lParam);
}

INT_PTR Win32DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY:
      // Set for every notification: an answer left from an earlier one would stand for it.
      SetWindowLongPtrW(form_, DWLP_MSGRESULT, OnNotify(*reinterpret_cast<NMHDR*>(lParam)));
      return TRUE;
    case WM_CLOSE:
      End(IDCANCEL);
      return TRUE;
    case WM_DPICHANGED:
      // The system scales the form and its font; the larger font of Build SQL follows after.
      PostMessageW(form_, kRescaleFonts, 0, 0);
      // FALSE passes the message on to the system's own dialog handling.
      return FALSE;
    case kRescaleFonts:
      SetUpFonts();
      if (messages_) messages_->FitColumn();
      return TRUE;
    default:
      return FALSE;
  }
}

// The message list's answer matters to the list view, for instance when it draws a row; the other
// controls get 0.
LRESULT Win32DialogWindow::OnNotify(NMHDR& header) {
  const int id = static_cast<int>(header.idFrom);
  if (id == ControlId::kMessages) return messages_ ? messages_->OnNotify(header) : 0;
  // Only the mouse letting go of a slider: keys move it without taking its value.
  if (header.code == static_cast<UINT>(NM_RELEASEDCAPTURE) &&
      IsControlOfKind(id, ControlKind::kSlider) && events_ != nullptr) {
    events_->OnSliderReleased(id);
  }
  return 0;
}

void Win32DialogWindow::OnCommand(int id, int code) {
  // Enter and Esc also arrive here as IDOK and IDCANCEL, with the code of a click.
  if (id == IDOK || id == IDCANCEL) {
    if (code == BN_CLICKED) End(id);
    return;
  }
  if (events_ == nullptr) return;
  if (IsControlOfKind(id, ControlKind::kEdit)) {
    if (code == EN_CHANGE && !settingText_) events_->OnTextChanged(id);
    return;
  }
  if (code != BN_CLICKED) return;
  // The group is brought up to date first, so that the logic already reads the new choice in
  // OnClicked.
  if (IsControlOfKind(id, ControlKind::kRadio)) OnRadioClicked(id);
  events_->OnClicked(id);
}

// The operator's click checks a radio button and unchecks the others of its group; the program
// checks and unchecks each on its own (plain radio buttons: Wine's automatic ones uncheck their
// group when the program checks one).
void Win32DialogWindow::OnRadioClicked(int id) {
  for (const FormControl& control : kFormControls) {
    if (IsRadioPartner(id, control.id)) SetChecked(control.id, control.id == id);
  }
}

HWND Win32DialogWindow::Control(int id) const {
  return form_ == nullptr ? nullptr : GetDlgItem(form_, id);
}

void Win32DialogWindow::SetControlText(int id, const std::string& text) {
  HWND control = Control(id);
  if (control == nullptr) return;
  const std::wstring shown = WideFromUtf8(text);
  // SetWindowTextW sends EN_CHANGE before it returns, so the flag needs to be set only around this
  // call.
  settingText_ = true;
  SetWindowTextW(control, shown.c_str());
  settingText_ = false;
}

std::string Win32DialogWindow::GetControlText(int id, int capacity) const {
  HWND control = Control(id);
  if (control == nullptr) return {};
  // The cut comes after the conversion, so the capacity applies to the UTF-8 text, not to the
  // UTF-16 characters in the box.
  return CutToCapacity(Utf8FromWide(TextOfWindow(control)), capacity);
}

void Win32DialogWindow::EnableControl(int id, bool enable) {
  HWND control = Control(id);
  if (control == nullptr) return;
  // A disabled control that keeps the focus leaves the keyboard nowhere to go.
  if (!enable && GetFocus() == control) SendMessageW(form_, WM_NEXTDLGCTL, 0, FALSE);
  EnableWindow(control, enable ? TRUE : FALSE);
}

bool Win32DialogWindow::IsControlEnabled(int id) const {
  HWND control = Control(id);
  return control != nullptr && IsWindowEnabled(control);
}

bool Win32DialogWindow::IsChecked(int id) const {
  HWND control = Control(id);
  return control != nullptr && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogWindow::SetChecked(int id, bool checked) {
  if (HWND control = Control(id)) {
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void Win32DialogWindow::SetSliderRange(int id, int32_t minimum, int32_t maximum) {
  HWND slider = Control(id);
  if (slider == nullptr) return;
  SendMessageW(slider, TBM_SETRANGEMIN, FALSE, minimum);
  SendMessageW(slider, TBM_SETRANGEMAX, FALSE, maximum);
  // A range of 0 to 500 gives a step of 50; 0 to 5 would give 0 and is raised to 1. The same step
  // serves as the page size, so Page Up and Page Down move by one tick.
  const int32_t step = std::max<int32_t>(1, (maximum - minimum) / kSliderTicks);
  SendMessageW(slider, TBM_SETTICFREQ, static_cast<WPARAM>(step), 0);
  SendMessageW(slider, TBM_SETPAGESIZE, 0, step);
}

void Win32DialogWindow::SetSliderPosition(int id, int32_t position) {
  if (HWND slider = Control(id)) SendMessageW(slider, TBM_SETPOS, TRUE, position);
}

int32_t Win32DialogWindow::GetSliderPosition(int id) const {
  HWND slider = Control(id);
  return slider == nullptr ? 0 : static_cast<int32_t>(SendMessageW(slider, TBM_GETPOS, 0, 0));
}

// Lines for another control, a null list, or a call before Initialise has made the message list
// are ignored.
void Win32DialogWindow::ShowListLines(int id, const SharedListLines& lines, int32_t /*from*/) {
  if (id == ControlId::kMessages && messages_ && lines) messages_->Show(lines);
}

bool Win32DialogWindow::ReportProgress(int64_t done, int64_t total) {
  // One window serves all reports until EndProgress. Its pacer and its cancelled state last as
  // long, so each command needs an EndProgress before the next one reports, or it would inherit an
  // earlier cancel.
  if (!progress_) progress_ = std::make_unique<ProgressWindow>(instance_, form_);
  return progress_->Report(done, total);
}

void Win32DialogWindow::EndProgress() {
  // Destroying the window also closes its dialog and enables the form again.
  progress_.reset();
}

std::optional<std::string> Win32DialogWindow::ChooseOpenFile(const std::string& filter,
                                                             const std::string& initialDirectory) {
  const OpenFileRequest request{form_, OpenFileFilter(WideFromUtf8(filter)),
                                WideFromUtf8(ChooserStartFolder(initialDirectory, *folderMemory_))};
  const std::optional<std::wstring> chosen = chooseOpenFile_(request);
  // A cancelled dialog leaves the remembered folder as it was.
  if (!chosen) return std::nullopt;
  // The logic opens files by their UTF-8 bytes.
  std::string path = Utf8FromWide(*chosen);
  RememberChosenFile(path, *folderMemory_);
  return path;
}

void Win32DialogWindow::ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  // The window object is kept and reused, so a later call hands its picture to the same one.
  if (!mapWindow_) mapWindow_ = std::make_unique<MapWindow>(instance_, form_);
  mapWindow_->ShowPicture(std::move(picture));
}

void Win32DialogWindow::RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  // A refresh never opens the window: without an open one the picture is dropped.
  if (mapWindow_ && mapWindow_->IsOpen()) mapWindow_->SetPicture(std::move(picture));
}

}  // namespace tavrine
