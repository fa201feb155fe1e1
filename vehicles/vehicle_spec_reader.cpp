/*
 * Loads vehicle types with their damage ranges, then the vehicles that use them, from a sectioned
 * text file into a VehicleSpecData. ReadFile resets the data, records the path and lends itself
 * and a LineReader to a VehicleSpecReader, which takes the lines strictly forward. The types have
 * to come first because a vehicle line is checked against the types already added. The first fault
 * ends the read through a chain of false returns, with its message in errorText.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/line_reader.h"
#include "config/number_text.h"
#include "vehicles/existing_path.h"
#include "vehicles/split_fields.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/vehicle_messages.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// These lines are compared whole, so "SECTION,TYPES" without the blanks is no match.
constexpr std::string_view kTypesSectionLine = "SECTION , TYPES";
constexpr std::string_view kVehiclesSectionLine = "SECTION , VEHICLES";
constexpr std::string_view kSectionEndLine = "SECTION , END";
constexpr std::string_view kTypeEndLine = "TYPE , END";
constexpr std::string_view kTypeKeyword = "TYPE";
// Counted from just after the comma, before blanks are trimmed, so leading blanks use up part of
// these 255 characters.
constexpr std::size_t kMaxTypeNameText = 255;
constexpr int32_t kFeatureFieldCount = 3;
constexpr int32_t kVehicleFieldCount = 2;

// Also false for not-a-number, which compares false with everything.
bool IsFraction(float value) {
  return value >= 0.0f && value <= 1.0f;
}

}  // namespace

// Walks the sections of one spec file into a VehicleSpecData. Each step stops at the first
// fault and leaves its message in errorText.
class VehicleSpecReader {
 public:
  VehicleSpecReader(VehicleSpecData& data, LineReader& reader) : data_(data), reader_(reader) {}

  bool Read() {
    // A folder or an unreadable file reads as a file without lines.
    const std::string first = reader_.IsOpen() ? reader_.ReadLine() : std::string();
    if (first != kTypesSectionLine) {
      return Fail(vehicle_messages::kTypesNotAtTop);
    }
    if (!ReadTypesSection()) {
      return false;
    }
    if (reader_.ReadLine() != kVehiclesSectionLine) {
      return Fail(vehicle_messages::kVehiclesNotAfterTypes);
    }
    if (!ReadVehiclesSection()) {
      return false;
    }
    // A fault further down the file leaves the types added before it in place, so this flag, not
    // their presence, marks a complete read.
    data_.loaded = true;
    return true;
  }

 private:
  // The message, followed by the line or name that it is about.
  bool Fail(std::string_view message, std::string_view subject = {}) {
    data_.errorText = message;
    data_.errorText += subject;
    return false;
  }

  bool ReadTypesSection() {
    while (true) {
      // Tested before each read, so that a file without the section's end line gets a message of
      // its own.
      if (reader_.AtEnd()) {
        return Fail(vehicle_messages::kEndOfFileInTypes);
      }
      const std::string line = reader_.ReadLine();
      if (line == kSectionEndLine) {
        return true;
      }
      if (!line.starts_with(kTypeKeyword)) {
        return Fail(vehicle_messages::kUnexpectedTokenInTypes, line);
      }
      if (!ReadTypeDefinition(line)) {
        return false;
      }
    }
  }

  bool ReadTypeDefinition(const std::string& declaration) {
    const std::size_t comma = declaration.find(',');
    if (comma == std::string::npos) {
      return Fail(vehicle_messages::kNoTypeName, declaration);
    }
    VehicleType type;
    // The comma is at most the last character, so the start is never past the end and substr
    // cannot throw; "TYPE ," gives an empty name, left to the length check.
    type.name = declaration.substr(comma + 1, kMaxTypeNameText);
    TrimLeadingBlanks(type.name);
    TrimTrailingBlanks(type.name);
    if (type.name.size() != kTypeNameLength) {
      return Fail(vehicle_messages::kBadTypeNameLength, declaration);
    }
    std::vector<std::string> fields;
    while (true) {
      if (reader_.AtEnd()) {
        return Fail(vehicle_messages::kEndOfFileInTypeDefinition);
      }
      const std::string line = reader_.ReadLine();
      if (line == kTypeEndLine) {
        break;
      }
      if (SplitFields(line, fields, true) != kFeatureFieldCount) {
        return Fail(vehicle_messages::kBadFeatureFieldCount, line);
      }
      if (!FitsSqlString(fields[0])) {
        return Fail(vehicle_messages::kBackslashInFeatureName, line);
      }
      const float low = ParseReal(fields[1]);
      const float high = ParseReal(fields[2]);
      // The damage drawn between them is a fraction; either order is fine, the draw takes both.
      if (!IsFraction(low) || !IsFraction(high)) {
        return Fail(vehicle_messages::kFeatureValueNotFraction, line);
      }
      type.features.push_back({fields[0], low, high});
    }
    // Has to stay ahead of AddType, which is handed the type by move; the message still needs the
    // name.
    if (type.features.empty()) {
      return Fail(vehicle_messages::kZeroFeatures, type.name);
    }
    data_.AddType(std::move(type));
    return true;
  }

  bool ReadVehiclesSection() {
    std::vector<std::string> fields;
    while (true) {
      if (reader_.AtEnd()) {
        return Fail(vehicle_messages::kEndOfFileInVehicles);
      }
      const std::string line = reader_.ReadLine();
      if (line == kSectionEndLine) {
        break;
      }
      if (SplitFields(line, fields, false) != kVehicleFieldCount) {
        return Fail(vehicle_messages::kBadVehicleFieldCount, line);
      }
      // The lookup needs fields[1] before it is moved away below. Index 0 is a type like the
      // others, so only a negative answer is a fault.
      if (data_.FindTypeIndex(fields[1]) < 0) {
        return Fail(vehicle_messages::kUnexpectedVehicleType, line);
      }
      data_.AddVehicle(std::move(fields[0]), std::move(fields[1]));
    }
    if (data_.vehicles.empty()) {
      return Fail(vehicle_messages::kNoVehicles);
    }
    return true;
  }

  VehicleSpecData& data_;
  LineReader& reader_;
};

bool VehicleSpecData::ReadFile(std::string path) {
  Reset();
  if (!RecordExistingPath(std::move(path), filePath, errorText)) {
    return false;
  }
  LineReader reader(filePath);
  // The temporary holds references to this object and to the reader, and both outlive it. Its
  // answer is kept so that the file is closed after a fault as well as after success.
  const bool read = VehicleSpecReader(*this, reader).Read();
  reader.Close();
  return read;
}

}  // namespace tavrine
