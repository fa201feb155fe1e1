#pragma once

#include <windows.h>

#include <commctrl.h>

#include <iterator>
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

// Selects everything in the box, gives it the focus and types `text` over it, one WM_CHAR a
// UTF-16 unit, as the keyboard does: the keys reach the window with the focus, which a disabled
// box does not take.
inline void ReplaceTyping(HWND box, const std::wstring& text) {
  SendMessageW(box, EM_SETSEL, 0, -1);
  SetFocus(box);
  HWND focus = GetFocus();
  if (focus == nullptr) return;
  for (wchar_t character : text) SendMessageW(focus, WM_CHAR, character, 1);
}

inline std::wstring WindowTextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Every line of the message list, read as a screen reader reads it: the list view asks the
// form for each row's text.
inline std::vector<std::wstring> ListLines(HWND list) {
  std::vector<std::wstring> lines;
  const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
  // Room for the longest line, every character of it beyond the basic plane.
  wchar_t text[2 * 255 + 1];
  for (LRESULT row = 0; row < count; ++row) {
    LVITEMW item{};
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                                     reinterpret_cast<LPARAM>(&item));
    lines.emplace_back(text, static_cast<std::size_t>(length));
  }
  return lines;
}

// The selected row of the message list, or -1.
inline LRESULT SelectedRow(HWND list) {
  return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
}

// Whether the row lies wholly in the list's view, scrolled there.
inline bool RowInView(HWND list, LRESULT row) {
  const auto top = SendMessageW(list, LVM_GETTOPINDEX, 0, 0);
  const auto rows = SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0);
  return row >= top && row < top + rows;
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
