/*
 * Builds candidate names from the process id, the tick count and an attempt number, and lets
 * CreateDirectoryW decide whether each is free.
 */
#include <windows.h>

#include <array>

#include "config/temporary_folder.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

constexpr int kNameAttempts = 100;

}  // namespace

std::string TemporaryFilesFolder() {
  std::array<wchar_t, MAX_PATH + 1> folder{};
  const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  // When the buffer is too small, GetTempPathW returns the size needed, not a text length; that
  // and failure (0) fall back to the current folder.
  if (length == 0 || length >= folder.size()) return ".\\";
  return Utf8FromWide(std::wstring_view(folder.data(), length));
}

std::optional<std::string> MakeTemporaryFolder(std::string_view prefix) {
  const std::string folder = TemporaryFilesFolder();
  // CreateDirectoryW fails on a name that exists, so a folder it makes is this process's alone.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = folder + std::string(prefix) + std::to_string(GetCurrentProcessId()) +
                             "-" + std::to_string(GetTickCount64() % 1000000) + "-" +
                             std::to_string(attempt);
    if (CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr) != 0) return path + "\\";
    // Only a taken name is worth another attempt; other errors, such as a missing parent folder,
    // end the loop.
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return std::nullopt;
}

}  // namespace tavrine
