#pragma once

#include <string_view>

// The dialog's own reports, word for word.
namespace DialogMessage {
inline constexpr std::string_view kConfigurationUnusable =
    "Error locating or opening configuration data: cannot run.";
inline constexpr std::string_view kLocationRange =
    "Error reading configuration data: location range error.";
inline constexpr std::string_view kOuidRange =
    "Error reading configuration data: OUID character range error.";
inline constexpr std::string_view kSliderRange =
    "Error reading configuration data: Damage/Fuel range slider defaults range.";
inline constexpr std::string_view kSettingsCannotRun =
    "Error reading configuration data: cannot run.";
// The first line of a message list that has let its oldest lines go, around their number.
inline constexpr std::string_view kLinesLeftOutBefore = "... ";
inline constexpr std::string_view kLinesLeftOutAfter = " earlier lines were left out of this list.";
}  // namespace DialogMessage
