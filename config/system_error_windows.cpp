#include <windows.h>

#include <string>
#include <string_view>

#include "config/system_error.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

// The system's messages end in a period and a line end, and a few span lines: one line, without
// either end.
std::wstring OneLine(std::wstring_view message) {
  std::wstring line;
  for (const wchar_t c : message) {
    if (c == L'\r') continue;
    line.push_back(c == L'\n' ? L' ' : c);
  }
  while (!line.empty() && (line.back() == L' ' || line.back() == L'.')) line.pop_back();
  return line;
}

}  // namespace

// In the language the system speaks to this user, as its own dialogs do.
std::string SystemErrorText(int code) {
  wchar_t* message = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring line;
  if (length > 0 && message != nullptr) line = OneLine(std::wstring_view(message, length));
  if (message != nullptr) LocalFree(message);
  if (line.empty()) return "Unknown error " + std::to_string(static_cast<DWORD>(code));
  return Utf8FromWide(line);
}

}  // namespace tavrine
