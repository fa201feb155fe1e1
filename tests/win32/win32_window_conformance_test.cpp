// The Win32 window keeps the window contract.
#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/win32_dialog_window.h"
#include "tests/support/dialog_window_conformance.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

std::u16string Utf16Of(const std::wstring& text) {
  return std::u16string(text.begin(), text.end());
}

struct Win32WindowDriver {
  Win32WindowDriver() {
    window.Initialise(events);
    EXPECT_NE(window.Form(), nullptr);
    ShowWindow(window.Form(), SW_SHOW);
    ProcessMessages();
  }

  DialogWindow& Window() { return window; }
  void Type(int id, const std::u16string& text) {
    ReplaceTyping(window.Control(id), std::wstring(text.begin(), text.end()));
  }
  void Click(int id) { SendMessageW(window.Control(id), BM_CLICK, 0, 0); }
  std::u16string Shown(int id) { return Utf16Of(WindowTextOf(window.Control(id))); }
  std::u16string LastListLine(int id) {
    const std::vector<std::wstring> lines = ListLines(window.Control(id));
    return lines.empty() ? std::u16string() : Utf16Of(lines.back());
  }

  RecordingEvents events;
  Win32DialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, DialogWindowConformance, Win32WindowDriver);

}  // namespace tavrine
