#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tavrine {

// What the operator does to a control, sent as the system sends it.

// The messages waiting for this thread, handled as the message loop would.
inline void ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Types the characters into the box, one WM_CHAR each, as the keyboard does.
inline void TypeInto(HWND box, const std::wstring& text) {
  SetFocus(box);
  for (wchar_t character : text) SendMessageW(box, WM_CHAR, character, 1);
}

// Selects everything in the box and types `text` over it.
inline void ReplaceTyping(HWND box, const std::wstring& text) {
  SendMessageW(box, EM_SETSEL, 0, -1);
  TypeInto(box, text);
}

inline std::wstring WindowTextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Every line of a list box, read as another program reads it.
inline std::vector<std::wstring> ListLines(HWND list) {
  std::vector<std::wstring> lines;
  const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1,
                      L'\0');
    line.resize(static_cast<std::size_t>(
        SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(line.data()))));
    lines.push_back(line);
  }
  return lines;
}

inline std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Presses the left mouse button at a point of the window's client area and lets it go at
// another, as a drag does.
inline void DragWithMouse(HWND window, POINT from, POINT to) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

}  // namespace tavrine
