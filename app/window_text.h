#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrine {

// A list line or a control text holds at most this many characters; longer texts keep their
// start, so a long path or reader error still shows where it begins.
inline constexpr std::size_t kWindowTextLimit = 255;

// The text widened for the window, cut to kWindowTextLimit characters.
std::u16string ToWindowText(std::string_view text);

}  // namespace tavrine
