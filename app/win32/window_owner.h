#pragma once

#include <windows.h>

#include <string>

namespace tavrine {

// The object a window was made for (CreateWindowExW's last argument), kept in the window's user
// data from WM_NCCREATE on, where it also learns its window through `handle`; null before, and
// after the object has let go of the window.
template <typename Owner>
Owner* WindowOwner(HWND window, UINT message, LPARAM lParam, HWND Owner::*handle) {
  if (message == WM_NCCREATE) {
    auto* owner =
        static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    owner->*handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The object a dialog was made for (CreateDialogParamW's last argument), kept in the dialog's
// user data from WM_INITDIALOG on; null before.
template <typename Owner>
Owner* DialogOwner(HWND dialog, UINT message, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// What a window or control shows as its text.
inline std::wstring TextOfWindow(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace tavrine
