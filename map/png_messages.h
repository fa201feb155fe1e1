#pragma once

#include <string_view>

namespace tavrine {

// Why a PNG could not be read: the reason part of the line that names the file.
namespace PngMessage {

inline constexpr std::string_view kNoSuchFile = "no such file or it cannot be opened";
inline constexpr std::string_view kFileTooLarge = "the file is larger than the limit of ";
inline constexpr std::string_view kBytes = " bytes";
inline constexpr std::string_view kNotPng = "not a PNG file";
inline constexpr std::string_view kNoPixels = "the image has no pixels";
inline constexpr std::string_view kTooManyPixels = "the image claims ";
inline constexpr std::string_view kPixelsAboveLimit = " pixels, above the limit of ";
inline constexpr std::string_view kPixels = " pixels";
inline constexpr std::string_view kDamaged = "damaged or cut short (";

}  // namespace PngMessage

}  // namespace tavrine
