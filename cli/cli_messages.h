#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/message.h"

namespace tavrine {

// The command line's own words, beside the window's lines that it passes on: one function per
// line of the run, with its whole text, and the texts of its usage errors.
namespace CliMessage {

// The output's name in the lines when the rows go to standard output.
inline constexpr std::string_view kStandardOutputName = "standard output";

// "Wrote 3 vehicles to /tmp/vehicles.sql; seed 52207, time "2026-12-15 10:30:00"." The time
// stamp is named when the run was given one, or read the clock for it.
Message Wrote(int32_t vehicles, const std::string& outputName, int32_t seed,
              const std::optional<std::string>& timeStamp);
// "Drew the map to <path>."
Message DrewMap(const std::string& path);
Message ErrorWritingStandardOutput();
Message ErrorMakingTemporaryFile();
// The renderer's own line on a picture it could not draw or write.
Message PictureNotWritten(const std::string& errorText);

inline constexpr std::string_view kNoOutputName =
    "the settings name no output file (DEFAULT_OUTPUT_FILENAME is empty): name one with --output";
inline constexpr std::string_view kNoPictureRenderer =
    "this tavrine-cli was built without the map picture renderer: --picture is not available";

}  // namespace CliMessage

}  // namespace tavrine
