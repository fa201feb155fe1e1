// The Win32 window keeps the window contract.
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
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

POINT CentreOf(const RECT& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// The thumb's centre, in the slider's client area.
POINT ThumbCentre(HWND slider) {
  RECT thumb{};
  SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
  return CentreOf(thumb);
}

// The window that the system gives the mouse's input at this point of `control`: the control
// itself unless it is disabled (or covered).
HWND MouseTargetAt(HWND control, POINT point, POINT& pointInTarget) {
  POINT screen = point;
  ClientToScreen(control, &screen);
  HWND target = WindowFromPoint(screen);
  pointInTarget = screen;
  if (target != nullptr) ScreenToClient(target, &pointInTarget);
  return target;
}

// Presses the left button at `from` of the control, moves to `to` and lets go there, as the
// mouse does: the input goes where the system sends it.
void PressMoveAndRelease(HWND control, POINT from, POINT to) {
  POINT pressAt{};
  HWND target = MouseTargetAt(control, from, pressAt);
  if (target == nullptr) return;
  POINT releaseAt = to;
  MapWindowPoints(control, target, &releaseAt, 1);
  DragWithMouse(target, pressAt, releaseAt);
  ProcessMessages();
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

  void Click(int id) {
    HWND button = window.Control(id);
    RECT client{};
    GetClientRect(button, &client);
    const POINT centre = CentreOf(client);
    PressMoveAndRelease(button, centre, centre);
  }

  void ReleaseSlider(int id, int32_t position) {
    HWND slider = window.Control(id);
    const POINT from = ThumbCentre(slider);
    // Where the thumb stands at `position`, found by putting it there a moment.
    const auto kept = SendMessageW(slider, TBM_GETPOS, 0, 0);
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    const POINT to = ThumbCentre(slider);
    SendMessageW(slider, TBM_SETPOS, TRUE, kept);
    PressMoveAndRelease(slider, from, to);
  }

  bool ShownEnabled(int id) { return IsWindowEnabled(window.Control(id)) != FALSE; }
  std::u16string Shown(int id) { return Utf16Of(WindowTextOf(window.Control(id))); }
  std::vector<std::u16string> ListLines(int id) {
    std::vector<std::u16string> lines;
    for (const std::wstring& line : tavrine::ListLines(window.Control(id))) {
      lines.push_back(Utf16Of(line));
    }
    return lines;
  }
  int SelectedLine(int id) { return static_cast<int>(SelectedRow(window.Control(id))); }

  RecordingEvents events;
  Win32DialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, DialogWindowConformance, Win32WindowDriver);

}  // namespace tavrine
