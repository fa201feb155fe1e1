#include "app/choose_input_file.h"

#include "app/platform/dialog_window.h"
#include "config/path_text.h"
#include "config/text_conversion.h"

namespace tavrine {

std::string ChooseInputFile(DialogWindow& window, const std::string& extension,
                            const std::string& startPath) {
  const std::string filter = "Files of type (*." + extension + ")|*." + extension + "||";
  const std::optional<std::u16string> chosen =
      window.ChooseOpenFile(NarrowToWide(filter), NarrowToWide(FolderOfPath(startPath)));
  if (!chosen) return {};
  // The whole path, however long: cutting it would open another file or none.
  return WideToNarrow(*chosen);
}

}  // namespace tavrine
