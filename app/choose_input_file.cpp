#include "app/choose_input_file.h"

#include "app/platform/dialog_window.h"
#include "config/text_conversion.h"

namespace {

// The folder part of a path: everything before its last "/"; the root for a file in the root;
// empty (the platform chooses) when the path names no folder.
std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string ChooseInputFile(DialogWindow& window, const std::string& extension,
                            const std::string& startPath) {
  const std::string filter = "Files of type (*." + extension + ")|*." + extension + "||";
  const std::optional<std::u16string> chosen =
      window.ChooseOpenFile(NarrowToWide(filter), NarrowToWide(FolderOf(startPath)));
  if (!chosen) return {};
  // The whole path, however long: cutting it would open another file or none.
  return WideToNarrow(*chosen);
}
