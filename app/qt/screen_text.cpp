/*
 * Converts between the logic's code units and Qt strings, both ways through UTF-16.
 */
#include "app/qt/screen_text.h"

namespace tavrine {

QString ToScreenText(std::u16string_view units) {
  return QString::fromStdU16String(ScreenTextOf(units));
}

std::u16string FromScreenText(const QString& text) {
  return UnitsOfScreenText(text.toStdU16String());
}

}  // namespace tavrine
