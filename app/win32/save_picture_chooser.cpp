#include "app/win32/save_picture_chooser.h"

#include <commdlg.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/map_window_texts.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

// Room for the longest path the system takes.
constexpr std::size_t kPathCapacity = 32768;

// The dialog's list of file types: each description and its pattern, every text ended by a null,
// and the list by one more.
std::wstring FilterOfFileTypes() {
  std::wstring filter;
  for (const PictureFileType& type : kPictureFileTypes) {
    for (std::string_view text : {type.description, type.pattern}) {
      filter += WideFromUtf8(text);
      filter.push_back(L'\0');
    }
  }
  filter.push_back(L'\0');
  return filter;
}

}  // namespace

std::optional<std::wstring> ShowSavePictureDialog(HWND owner, const std::wstring& suggestedName) {
  std::vector<wchar_t> path(kPathCapacity, L'\0');
  suggestedName.copy(path.data(), std::min(suggestedName.size(), path.size() - 1));
  const std::wstring filter = FilterOfFileTypes();
  const std::wstring defaultExtension = WideFromUtf8(kPictureFileTypes.front().extension);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  // Set, it makes the dialog append the extension of the type chosen.
  dialog.lpstrDefExt = defaultExtension.c_str();
  // The working folder stays where it was: relative paths of the program keep their meaning.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace tavrine
