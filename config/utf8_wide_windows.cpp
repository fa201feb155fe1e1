/*
 * Converts text between UTF-8 and the UTF-16 of the Windows calls, in both directions by asking
 * the system for the length first and converting into a string of exactly that size.
 */
#include "config/utf8_wide_windows.h"

#include <windows.h>

namespace tavrine {

std::wstring WideFromUtf8(std::string_view text) {
  // Both conversion calls report a length of 0 as an error, so empty text is answered before them.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // With an explicit size the count includes no terminating zero: "é", two bytes, gives 1.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tavrine
