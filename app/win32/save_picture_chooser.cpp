#include "app/win32/save_picture_chooser.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace tavrine {

namespace {

// Room for the longest path the system takes.
constexpr std::size_t kPathCapacity = 32768;
constexpr wchar_t kFilter[] = L"PNG image (*.png)\0*.png\0SVG image (*.svg)\0*.svg\0";

}  // namespace

std::optional<std::wstring> ShowSavePictureDialog(HWND owner, const std::wstring& suggestedName) {
  std::vector<wchar_t> path(kPathCapacity, L'\0');
  suggestedName.copy(path.data(), std::min(suggestedName.size(), path.size() - 1));
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  // Set, it makes the dialog append the extension of the type chosen.
  dialog.lpstrDefExt = L"png";
  // The working folder stays where it was: relative paths of the program keep their meaning.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace tavrine
