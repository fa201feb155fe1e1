#include "app/platform/chooser_folder.h"

#include <filesystem>
#include <system_error>

#include "app/platform/screen_text.h"
#include "config/file_access.h"
#include "config/path_text.h"

namespace tavrine {

std::u16string ChooserStartFolder(const std::u16string& given, const FolderMemory& memory) {
  if (!given.empty()) return given;
  std::u16string folder = memory.Recall();
  if (folder.empty()) return {};
  // A folder removed since it was chosen would leave the chooser in no folder at all.
  std::error_code error;
  if (!std::filesystem::is_directory(NativePath(UnitBytes(folder)), error)) return {};
  return folder;
}

void RememberChosenFile(const std::u16string& chosenPath, FolderMemory& memory) {
  const std::string folder = FolderOfPath(UnitBytes(chosenPath));
  if (!folder.empty()) memory.Keep(BytesAsUnits(folder));
}

}  // namespace tavrine
