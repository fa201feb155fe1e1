#pragma once

#include <windows.h>

#include <cstdint>

#include "app/platform/progress_pacer.h"

namespace tavrine {

// The progress dialog of a long command over the form. Reports are cheap: only a step of the
// ProgressPacer does anything, and the dialog shows once the pacer says it is due. From then
// on the form is disabled, so that it takes no input but stays painted, and every report that
// does something processes the waiting messages: paints, and the dialog's Cancel button.
class ProgressWindow {
 public:
  ProgressWindow(HINSTANCE instance, HWND form);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // False once the operator has cancelled.
  bool Report(int64_t done, int64_t total);
  // The dialog, once shown; null before.
  HWND Dialog() const { return dialog_; }
  // Presses Cancel, as the operator does.
  void Cancel() { cancelled_ = true; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void Show(int64_t total);
  void ProcessMessages();

  HINSTANCE instance_;
  HWND form_;
  HWND dialog_ = nullptr;
  ProgressPacer pacer_;
  bool cancelled_ = false;
};

}  // namespace tavrine
