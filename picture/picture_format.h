#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrine {

enum class PictureFormat { kPng, kSvg };

// The format that a file name asks for by its extension (".png" or ".svg", in any letter case).
std::optional<PictureFormat> PictureFormatOf(std::string_view path);

// The name a saved picture of the build that wrote `outputFile` starts with: that file's name
// without its folder and last extension, as a PNG.
std::string PictureNameFor(std::string_view outputFile);

}  // namespace tavrine
