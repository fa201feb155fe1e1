#pragma once

#include <optional>
#include <string_view>

enum class PictureFormat { kPng, kSvg };

// The format that a file name asks for by its extension (".png" or ".svg", in any letter case).
std::optional<PictureFormat> PictureFormatOf(std::string_view path);
