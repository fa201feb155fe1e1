#include "app/win32/open_file_chooser.h"

#include <commdlg.h>

#include <vector>

namespace tavrine {

namespace {

// Room for the longest path the system takes.
constexpr std::size_t kPathCapacity = 32768;

}  // namespace

std::wstring OpenFileFilter(std::wstring_view filter) {
  std::wstring pairs(filter);
  for (wchar_t& character : pairs) {
    if (character == L'|') character = L'\0';
  }
  // The list ends with two zeros, also when the filter left out its closing bars.
  pairs.append(2, L'\0');
  return pairs;
}

std::optional<std::wstring> ShowOpenFileDialog(const OpenFileRequest& request) {
  std::vector<wchar_t> path(kPathCapacity, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = request.owner;
  dialog.lpstrFilter = request.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = request.initialFolder.empty() ? nullptr : request.initialFolder.c_str();
  // The working folder stays where it was: relative paths of the program keep their meaning.
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace tavrine
