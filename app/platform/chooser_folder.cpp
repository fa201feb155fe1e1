#include "app/platform/chooser_folder.h"

#include <filesystem>
#include <system_error>

#include "config/file_access.h"
#include "config/path_text.h"

namespace tavrine {

std::string ChooserStartFolder(const std::string& given, const FolderMemory& memory) {
  if (!given.empty()) return given;
  std::string folder = memory.Recall();
  if (folder.empty()) return {};
  // A folder removed since it was chosen would leave the chooser in no folder at all.
  std::error_code error;
  if (!std::filesystem::is_directory(NativePath(folder), error)) return {};
  return folder;
}

void RememberChosenFile(const std::string& chosenPath, FolderMemory& memory) {
  const std::string folder = FolderOfPath(chosenPath);
  if (!folder.empty()) memory.Keep(folder);
}

}  // namespace tavrine
