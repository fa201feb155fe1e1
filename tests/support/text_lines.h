#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrine {

// The lines of a text without their line ends; a last line without an end counts too.
std::vector<std::string> LinesOf(std::string_view text, std::string_view lineEnd = "\n");

}  // namespace tavrine
