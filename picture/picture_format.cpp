/*
 * Chooses a picture format from a path's extension, and turns an output file's path into a PNG
 * name by plain text handling, without touching the disk.
 */
#include "picture/picture_format.h"

#include <algorithm>
#include <cctype>

namespace tavrine {

namespace {

// Only the text is lowered, so `ending` must be given in lower case.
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

std::string PictureNameFor(std::string_view outputFile) {
  const std::size_t slash = outputFile.find_last_of("/\\");
  std::string_view name =
      slash == std::string_view::npos ? outputFile : outputFile.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A leading dot is no extension: "out/run.v2.cfg" gives "run.v2.png", while ".cfg" gives
  // ".cfg.png".
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name) + ".png";
}

}  // namespace tavrine
