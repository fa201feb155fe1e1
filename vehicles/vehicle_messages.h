/*
 * Holds the error texts of the two vehicle file readers as constants, grouped by the file being
 * read. Texts that end in a period are complete messages. Those that end in a blank are
 * beginnings, to which the reader can add detail: TypeDistribution::ReadFile puts the rejected
 * line after kErrorParsingDataLine.
 */
#pragma once

#include <string_view>

namespace tavrine {

// Every text that the vehicle file readers leave in errorText, character for character.
namespace vehicle_messages {

// RecordExistingPath sets this before a file is opened, so it concerns the path and not the
// content.
inline constexpr std::string_view kFileDoesNotExist = "Specified file does not exist.";

// Distribution file.
inline constexpr std::string_view kErrorParsingDataLine = "Error parsing data line: ";
// Left when a distribution file gives no entry, for instance when it is empty or "];" directly
// follows the header. A malformed line does not lead here: it ends the read at once with
// kErrorParsingDataLine.
inline constexpr std::string_view kNoValidVehicleSpecs =
    "Error reading file -- no valid vehicle specs found.";

// Spec file.
inline constexpr std::string_view kTypesNotAtTop =
    "SECTION TYPES identifer not found at top of file.";
inline constexpr std::string_view kUnexpectedTokenInTypes =
    "Unexpected token found outside of TYPE spec in TYPES section ";
inline constexpr std::string_view kEndOfFileInTypes = "Unexpected end of file in TYPE section.";
inline constexpr std::string_view kNoTypeName =
    "Cannot find TYPE name in expected TYPE declaration, ";
// The required length is kTypeNameLength, four characters.
inline constexpr std::string_view kBadTypeNameLength =
    "Bad TYPE name length found in TYPE declaration, ";
inline constexpr std::string_view kBadFeatureFieldCount =
    "Bad field count, data line, inside TYPE definition, ";
// A backslash (or a control character) would turn into an escape inside the single-quoted SQL
// string of the damage list.
inline constexpr std::string_view kBackslashInFeatureName =
    "Backslash not allowed in feature name, inside TYPE definition, ";
inline constexpr std::string_view kFeatureValueNotFraction =
    "Feature value not a number from 0 to 1, inside TYPE definition, ";
inline constexpr std::string_view kEndOfFileInTypeDefinition =
    "Unexpected end of file found inside TYPE defintion.";
inline constexpr std::string_view kZeroFeatures = "Zero features found in TYPE specification ";
inline constexpr std::string_view kVehiclesNotAfterTypes =
    "SECTION VEHICLES identifer not found after SECTION, TYPES.";
inline constexpr std::string_view kBadVehicleFieldCount =
    "Bad field count, vehicle definition, found: ";
inline constexpr std::string_view kUnexpectedVehicleType =
    "Unexpected vehicle TYPE found in vehicle spec: ";
inline constexpr std::string_view kEndOfFileInVehicles =
    "Unexpected end of file found inside Vehicles section.";
inline constexpr std::string_view kNoVehicles = "No vehicles found.";

}  // namespace vehicle_messages

}  // namespace tavrine
