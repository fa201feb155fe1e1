#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tavrine {

// The system's save dialog (GetSaveFileNameW) for a map picture: PNG or SVG, the name typed
// given the chosen type's extension when it has none, a file of that name replaced only when
// the operator agrees. The full path chosen, or nullopt when the operator cancels.
std::optional<std::wstring> ShowSavePictureDialog(HWND owner, const std::wstring& suggestedName);

}  // namespace tavrine
