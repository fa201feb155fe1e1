#include "app/window_text.h"

#include "config/text_conversion.h"

namespace tavrine {

std::u16string ToWindowText(std::string_view text) {
  std::u16string wide = NarrowToWide(text);
  if (wide.size() > kWindowTextLimit) wide.resize(kWindowTextLimit);
  return wide;
}

}  // namespace tavrine
