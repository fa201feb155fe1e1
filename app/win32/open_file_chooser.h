#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace tavrine {

// The open-file chooser behind DialogWindow::ChooseOpenFile: the system's own dialog
// (GetOpenFileNameW).
struct OpenFileRequest {
  HWND owner = nullptr;
  // Description and pattern pairs, each ended by a zero, the list by another.
  std::wstring filter;
  // Empty leaves the folder to the system.
  std::wstring initialFolder;
};

// Shows the dialog modally; only an existing file can be confirmed. The full path chosen, or
// nullopt when the operator cancels.
std::optional<std::wstring> ShowOpenFileDialog(const OpenFileRequest& request);

// What the window asks for an existing file with: ShowOpenFileDialog, or another answer to the
// same request.
using OpenFileChooser = std::function<std::optional<std::wstring>(const OpenFileRequest&)>;

// A filter of the form "description|pattern|...||" as the dialog takes it.
std::wstring OpenFileFilter(std::wstring_view filter);

}  // namespace tavrine
