#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/platform/screen_text.h"

namespace tavrine {

// The shared screen texts (app/platform/screen_text.h) as Qt strings.

// The logic's text as the operator reads it.
QString ToScreenText(std::u16string_view units);
// The operator's text as UTF-8 bytes, one code unit per byte.
std::u16string FromScreenText(const QString& text);

}  // namespace tavrine
