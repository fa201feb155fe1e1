#pragma once

#include <string_view>

// Every line that the settings check, SELECT and Build SQL add to the message list, in one place.
// Lines made of several pieces list their fixed pieces in the order in which they are joined.
namespace CommandMessage {

// Settings
inline constexpr std::string_view kConfigurationUnusable =
    "Error locating or opening configuration data: cannot run.";
inline constexpr std::string_view kLocationRange =
    "Error reading configuration data: location range error.";
inline constexpr std::string_view kOuidRange =
    "Error reading configuration data: OUID character range error.";
inline constexpr std::string_view kSliderRange =
    "Error reading configuration data: Damage/Fuel range slider defaults range.";
// A setting outside its range: kSettingRangeError, the key, kRangeError.
inline constexpr std::string_view kSettingRangeError = "Error reading configuration data: ";
inline constexpr std::string_view kRangeError = " range error.";
inline constexpr std::string_view kWaterTypesSetting =
    "Error reading configuration data: WATER_TYPES is not a list of four-character TYPE names.";
inline constexpr std::string_view kSpacingSetting =
    "Error reading configuration data: MIN_VEHICLE_SPACING is not a number of 0 or more.";
inline constexpr std::string_view kZonesSetting =
    "Error reading configuration data: MAP_ZONES is not a whole number from 0 to 64.";
// After kSettingRangeError and the zone's key, MAP_ZONE_ and its number.
inline constexpr std::string_view kIsNotAZone =
    " is not a zone: <name> , <#RRGGBB> , <land|water> , <shared|reserved> , <TYPE> <TYPE> ...";
inline constexpr std::string_view kTypeLimitsSetting =
    "Error reading configuration data: TYPE_LIMITS is not a list of <TYPE>=<most> joined by "
    "commas, each TYPE once.";
inline constexpr std::string_view kCountsSetting =
    "Error reading configuration data: DISTRIBUTION_COUNTS is neither WEIGHTS nor LIMITS.";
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

// SELECT
inline constexpr std::string_view kAbortReadingDistribution =
    "Abort reading dynamic vehicle type distribution file.";
inline constexpr std::string_view kErrorReadingDistribution =
    "Error reading dynamic vehicle type distribution file.";
inline constexpr std::string_view kReaderReports = " Reader reports: ";
inline constexpr std::string_view kSuccessReading = "Success reading ";
inline constexpr std::string_view kDistributionLinesRead =
    " vehicle data lines in type distribution file.";
inline constexpr std::string_view kErrorReadingSpec = "Error reading vehicle spec file.";
inline constexpr std::string_view kSpecReaderReports = " Spec Reader reports: ";
inline constexpr std::string_view kBlankLine = " ";
inline constexpr std::string_view kCompletedLoadingSpec =
    "Completed loading vehicle specification file.";
inline constexpr std::string_view kVehiclesOf = " vehicles of ";
inline constexpr std::string_view kTypesRead = " types.";
inline constexpr std::string_view kVerificationCannotFind = "  Verification error -- cannot find ";
inline constexpr std::string_view kInVehicleSpecData = " in vehicle spec data.";
inline constexpr std::string_view kVerificationAborting = "Data verifcation error -- aborting.";
inline constexpr std::string_view kCompletedVerifying =
    "Completed verifying each distribution vehicle in spec data.";

// Build SQL
inline constexpr std::string_view kCannotFindType = "Cannot find TYPE for vehicle ";
inline constexpr std::string_view kZeroDamage = " -- defaulting to zero damage.";
inline constexpr std::string_view kZeroFuel = " -- defaulting to zero fuel.";
inline constexpr std::string_view kSpawning = "    Spawning ";
inline constexpr std::string_view kSpawningAt = " at ";
inline constexpr std::string_view kSpawned = "Spawned ";
inline constexpr std::string_view kVehiclesSpawned = " vehicles.";
inline constexpr std::string_view kErrorWritingSql = "Error writing SQL file ";
inline constexpr std::string_view kNothingWritten = " -- nothing was written.";
inline constexpr std::string_view kCancelledWritingSql = "Cancelled writing SQL file ";
// "Too many vehicles for the limits: 400 vehicles, and the limits allow at most 120." Before the
// first row, when the TYPE limits, the counts as limits and the spots hold fewer vehicles.
inline constexpr std::string_view kTooManyForLimits = "Too many vehicles for the limits: ";
inline constexpr std::string_view kLimitsAllowAtMost = " vehicles, and the limits allow at most ";
inline constexpr std::string_view kEnd = ".";
// "No class left to draw for vehicle 118 of 120: every class has reached its limit or found its
// spots taken." Spots that several TYPEs share can close a TYPE before the limits say.
inline constexpr std::string_view kNoClassLeft = "No class left to draw for vehicle ";
inline constexpr std::string_view kOf = " of ";
inline constexpr std::string_view kEveryClassClosed =
    ": every class has reached its limit or found its spots taken.";
// After the line that says why the vehicles cannot be placed.
inline constexpr std::string_view kStoppedWritingSql = "Stopped writing SQL file ";

}  // namespace CommandMessage
