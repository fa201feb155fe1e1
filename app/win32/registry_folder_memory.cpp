/*
 * Keeps one folder path in the user's registry, UTF-8 outside and UTF-16 inside. Failures stay
 * silent: Recall then returns an empty string, and Keep gives up.
 */
#include "app/win32/registry_folder_memory.h"

#include <windows.h>

#include <vector>

#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

constexpr wchar_t kValueName[] = L"LastOpenFolder";

}  // namespace

std::string RegistryFolderMemory::Recall() const {
  DWORD bytes = 0;
  // Without a buffer the call only yields the value's size in bytes.
  if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), kValueName, RRF_RT_REG_SZ, nullptr, nullptr,
                   &bytes) != ERROR_SUCCESS) {
    return {};
  }
  // One spare zeroed element: 20 bytes give 11 characters of room.
  std::vector<wchar_t> folder(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(folder.size() * sizeof(wchar_t));
  if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), kValueName, RRF_RT_REG_SZ, nullptr,
                   folder.data(), &bytes) != ERROR_SUCCESS) {
    return {};
  }
  return Utf8FromWide(folder.data());
}

void RegistryFolderMemory::Keep(const std::string& folder) {
  const std::wstring wide = WideFromUtf8(folder);
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return;
  }
  // The size counts bytes and includes the closing zero: 4 characters make 10 bytes.
  RegSetValueExW(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                 static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

}  // namespace tavrine
