#include "app/choose_input_file.h"

#include "app/platform/dialog_window.h"
#include "config/path_text.h"

namespace tavrine {

std::string ChooseInputFile(DialogWindow& window, const std::string& extension,
                            const std::string& startPath) {
  const std::string filter = "Files of type (*." + extension + ")|*." + extension + "||";
  // The whole path, however long: cutting it would open another file or none.
  return window.ChooseOpenFile(filter, FolderOfPath(startPath)).value_or(std::string());
}

}  // namespace tavrine
