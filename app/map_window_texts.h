#pragma once

#include <array>
#include <string_view>

#include "picture/map_transform.h"

namespace tavrine {

// What the map window says, in UTF-8, and how large it opens (at 96 dots per inch): one wording
// for the window on every system.
inline constexpr std::string_view kMapWindowCaption = "Vehicle Tavrine map";
inline constexpr std::string_view kMapPictureName = "Map picture";
inline constexpr std::string_view kWholeMapLabel = "Whole Map";
inline constexpr std::string_view kBackgroundLabel = "Background";
inline constexpr std::string_view kSavePictureLabel = "Save Picture\xE2\x80\xA6";
inline constexpr PictureSize kMapWindowSize{1000, 760};

// A type of file that Save Picture… offers: what the chooser lists, the names it matches and the
// extension a name typed without one is given.
struct PictureFileType {
  std::string_view description;
  std::string_view pattern;
  std::string_view extension;
};

// The first is the one offered first.
inline constexpr std::array<PictureFileType, 2> kPictureFileTypes{{
    {"PNG image (*.png)", "*.png", "png"},
    {"SVG image (*.svg)", "*.svg", "svg"},
}};

}  // namespace tavrine
