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
inline constexpr std::string_view kOverrideIsDefaults =
    "Error reading configuration data: PROGRAM_CONFIG_FILE_NAME names the defaults file.";
// An override line left out, followed by the file's path, kAtLine and the line's number.
inline constexpr std::string_view kOverrideLineTooLong =
    "Settings line ignored, longer than 4095 characters once rewritten: ";
inline constexpr std::string_view kOverrideLineEqualsInKey =
    "Settings line ignored, \"=\" inside its key: ";
inline constexpr std::string_view kAtLine = " line ";
// On standard error when the window is gone, followed by the override file's path.
inline constexpr std::string_view kOverrideNotRewritten =
    "Tavrine: the override file could not be rewritten and stays as it was: ";
}  // namespace DialogMessage
