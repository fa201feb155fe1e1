#pragma once

#include <string_view>

// The command line's own words, beside the window's lines that it passes on.
namespace CliMessage {
inline constexpr std::string_view kWrote = "Wrote ";
inline constexpr std::string_view kVehiclesTo = " vehicles to ";
inline constexpr std::string_view kStandardOutputName = "standard output";
inline constexpr std::string_view kSeed = "; seed ";
inline constexpr std::string_view kTime = ", time \"";
inline constexpr std::string_view kErrorWritingStandardOutput =
    "Error writing SQL to standard output -- the rows did not all arrive.";
inline constexpr std::string_view kErrorMakingTemporaryFile =
    "Error making a temporary file for standard output -- nothing was written.";
inline constexpr std::string_view kDrewMap = "Drew the map to ";
inline constexpr std::string_view kNoOutputName =
    "the settings name no output file (DEFAULT_OUTPUT_FILENAME is empty): name one with --output";
inline constexpr std::string_view kNoPictureRenderer =
    "this tavrine-cli was built without the map picture renderer: --picture is not available";
}  // namespace CliMessage
