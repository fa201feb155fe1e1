#include <windows.h>

#include <array>

#include "config/executable_path.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

std::optional<std::string> ExecutablePath() {
  std::array<wchar_t, 4096> path{};
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // A failed or cut-off answer names no usable file.
  if (length == 0 || length >= path.size()) {
    return std::nullopt;
  }
  return Utf8FromWide(std::wstring_view(path.data(), length));
}

}  // namespace tavrine
