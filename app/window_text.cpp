/*
 * Converts first and cuts afterwards, so the limit counts characters as the window shows them.
 */
#include "app/window_text.h"

#include "app/platform/screen_text.h"

namespace tavrine {

std::string ToWindowText(std::string_view text) {
  std::string shown = ShownText(text);
  shown.resize(FirstCharacters(shown, kWindowTextLimit).size());
  return shown;
}

}  // namespace tavrine
