#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// The window's UTF-16 texts as the system's wide strings, and back: the same code units.
inline std::wstring WideOf(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16Of(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

}  // namespace tavrine
