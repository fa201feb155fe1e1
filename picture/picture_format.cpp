#include "picture/picture_format.h"

#include <algorithm>
#include <cctype>

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         std::equal(text.end() - ending.size(), text.end(), ending.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(std::string_view path) {
  if (EndsWithNoCase(path, ".png")) return PictureFormat::kPng;
  if (EndsWithNoCase(path, ".svg")) return PictureFormat::kSvg;
  return std::nullopt;
}
