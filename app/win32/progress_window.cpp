/*
 * Shows a long command's progress from within the command's own calls, with no separate thread.
 * Report asks the pacer, creates the dialog when due, updates it and then drains the thread's
 * message queue. A press of Cancel reaches cancelled_ that way, and the command learns of it from
 * Report's result. The form stays disabled from Show until the destructor.
 */
#include "app/win32/progress_window.h"

#include <commctrl.h>

#include <string>

#include "app/platform/progress_text.h"
#include "app/win32/resource_ids.h"
#include "app/win32/window_owner.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

ProgressWindow::ProgressWindow(HINSTANCE instance, HWND form) : instance_(instance), form_(form) {}

ProgressWindow::~ProgressWindow() {
  if (dialog_ == nullptr) return;
  // The form takes input again before the dialog goes, so that the focus returns to it.
  EnableWindow(form_, TRUE);
  DestroyWindow(dialog_);
}

bool ProgressWindow::Report(int64_t done, int64_t total) {
  // A skipped report still tells of an earlier cancel.
  if (!pacer_.Step(done, total)) return !cancelled_;
  if (dialog_ == nullptr && pacer_.DueToShow()) Show(total);
  if (dialog_ != nullptr) {
    SetDlgItemTextW(dialog_, IDC_PROGRESS_TEXT, WideFromUtf8(ProgressText(done, total)).c_str());
    SendDlgItemMessageW(dialog_, IDC_PROGRESS_BAR, PBM_SETPOS,
                        static_cast<WPARAM>(ProgressBarValue(done, total)), 0);
    ProcessMessages();
  }
  return !cancelled_;
}

void ProgressWindow::Show(int64_t total) {
  dialog_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_BUILD_PROGRESS), form_, DialogProc,
                               reinterpret_cast<LPARAM>(this));
  // The form must stay enabled here: without a dialog the destructor returns before enabling it.
  if (dialog_ == nullptr) return;
  // The range ends at the value of a finished command, so done == total fills the bar.
  SendDlgItemMessageW(dialog_, IDC_PROGRESS_BAR, PBM_SETRANGE32, 0,
                      static_cast<LPARAM>(ProgressBarValue(total, total)));
  EnableWindow(form_, FALSE);
  ShowWindow(dialog_, SW_SHOW);
}

void ProgressWindow::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the loop that owns the run.
      PostQuitMessage(static_cast<int>(message.wParam));
      cancelled_ = true;
      // Going on would fetch the quit message just posted, again and again.
      return;
    }
    if (dialog_ != nullptr && IsDialogMessageW(dialog_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

INT_PTR CALLBACK ProgressWindow::DialogProc(HWND dialog, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto* self = DialogOwner<ProgressWindow>(dialog, message, lParam);
  if (message == WM_INITDIALOG) return TRUE;
  if (self != nullptr && message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    self->Cancel();
    // The press is already noted, and the command stops only when it acts on Report's result.
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    return TRUE;
  }
  return FALSE;
}

}  // namespace tavrine
