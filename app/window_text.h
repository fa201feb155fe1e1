#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrine {

// A list line or a control text holds at most this many characters; longer texts keep their
// start, so a long path or reader error still shows where it begins.
inline constexpr std::size_t kWindowTextLimit = 255;

// The logic's bytes as the window shows them (app/platform/screen_text.h), in UTF-8, cut to
// kWindowTextLimit characters.
std::string ToWindowText(std::string_view text);

}  // namespace tavrine
