#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// The logic's bytes as UTF-8 for drawing: unchanged when they are UTF-8 already (the encoding of
// file names here), otherwise each byte as the character of the same value (Latin-1). Cairo
// refuses text that is not UTF-8 and would then draw nothing more.
std::string DrawableText(std::string_view bytes);

}  // namespace tavrine
