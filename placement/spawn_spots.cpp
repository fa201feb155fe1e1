/*
 * Turns a spots file into a list of checked spots, or into one error. ReadSpawnSpots tests the
 * file's kind and size before opening it, then hands each line to ParseSpotLine, which splits it
 * and checks its fields. The first line that fails ends the reading, and the spots read until then
 * are dropped, so a caller gets the whole file or nothing. Errors of a line carry its number;
 * errors of the file carry the path alone.
 */
#include "placement/spawn_spots.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "config/file_access.h"
#include "config/line_reader.h"
#include "config/text_conversion.h"
#include "placement/placement_messages.h"
#include "placement/placement_text.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace PlacementMessage;

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number must fill the whole field: from_chars stops at the first character it cannot use, so
// "12.5m" leaves `ptr` short of the end and is refused. It does read "inf" and "nan", which is why
// the value is tested for being finite.
std::optional<float> ReadCoordinate(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// 0 and 359 pass, 360 does not. Empty text fails here as well, so ParseSpotLine deals with an
// empty direction before it calls this.
std::optional<int32_t> ReadDirection(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end || value < 0 || value > 359) return std::nullopt;
  return value;
}

bool Within(float value, float low, float high) {
  return low <= value && value <= high;
}

}  // namespace

std::optional<SpawnSpot> ParseSpotLine(std::string_view line, const VehicleSpecData& specData,
                                       const MapRange& mapBounds, const GroundMask* mask,
                                       std::string& reason) {
  std::vector<std::string_view> fields;
  // Cuts at the first three commas and takes the rest as the fourth field: "1, 2, 90, A B" gives
  // "1", "2", "90" and "A B". A line with fewer commas leaves the loop early with fewer than four
  // fields; an extra comma ends up in the fourth, where the next test finds it.
  for (std::size_t start = 0; fields.size() < 4;) {
    const std::size_t comma = fields.size() < 3 ? line.find(',', start) : line.size();
    if (comma == std::string_view::npos) break;
    fields.push_back(Trimmed(line.substr(start, comma - start)));
    start = comma + 1;
  }
  if (fields.size() != 4 || fields[3].find(',') != std::string_view::npos) {
    reason = NotASpotLine();
    return std::nullopt;
  }
  SpawnSpot spot;
  const std::optional<float> x = ReadCoordinate(fields[0]);
  const std::optional<float> y = ReadCoordinate(fields[1]);
  if (!x || !y) {
    // Names the first of the two that failed: y is reported only when x was read.
    reason = NotANumber(x ? fields[1] : fields[0]);
    return std::nullopt;
  }
  spot.x = *x;
  spot.y = *y;
  if (!Within(spot.x, mapBounds.xMin, mapBounds.xMax) ||
      !Within(spot.y, mapBounds.yMin, mapBounds.yMax)) {
    reason = SpotOutsideBounds(fields[0], fields[1]);
    return std::nullopt;
  }
  // The mask is asked after the bounds check, so it sees only positions within `mapBounds`.
  if (mask != nullptr && mask->At(spot.x, spot.y) == Ground::kNowhere) {
    reason = SpotOnNowhere(fields[0], fields[1]);
    return std::nullopt;
  }
  // An empty field keeps the default of -1, a random direction.
  if (!fields[2].empty()) {
    const std::optional<int32_t> direction = ReadDirection(fields[2]);
    if (!direction) {
      reason = NotADirection(fields[2]);
      return std::nullopt;
    }
    spot.direction = *direction;
  }
  for (std::size_t start = 0; start < fields[3].size();) {
    const std::size_t first = fields[3].find_first_not_of(" \t", start);
    if (first == std::string_view::npos) break;
    // After the last name find_first_of gives npos, which min turns into the field's length;
    // `start` then reaches the end and the loop stops.
    const std::size_t last = std::min(fields[3].find_first_of(" \t", first), fields[3].size());
    const std::string_view name = fields[3].substr(first, last - first);
    const int32_t type = specData.FindTypeIndex(name);
    if (type < 0) {
      reason = NotASpecType(name);
      return std::nullopt;
    }
    // SpotPool lists a spot as free once per entry of `types`, so a TYPE named twice would count
    // the spot twice.
    if (std::find(spot.types.begin(), spot.types.end(), type) == spot.types.end()) {
      spot.types.push_back(type);
    }
    start = last;
  }
  if (spot.types.empty()) {
    reason = NoSpotTypes();
    return std::nullopt;
  }
  return spot;
}

std::optional<std::vector<SpawnSpot>> ReadSpawnSpots(const std::string& path,
                                                     const VehicleSpecData& specData,
                                                     const MapRange& mapBounds,
                                                     const GroundMask* mask, Message& error) {
  std::error_code fileError;
  const std::filesystem::path native = NativePath(path);
  // The overloads with an error code report through `fileError` instead of throwing. A folder is
  // not a regular file and is refused like a missing path.
  const bool isFile = std::filesystem::is_regular_file(native, fileError);
  const std::uintmax_t size = isFile ? std::filesystem::file_size(native, fileError) : 0;
  if (!isFile || fileError) {
    error = CannotReadSpotsFile(path, NoSuchSpotsFile());
    return std::nullopt;
  }
  if (size > static_cast<std::uintmax_t>(kMostSpotsFileBytes)) {
    error = CannotReadSpotsFile(path, SpotsFileTooLarge(kMostSpotsFileBytes));
    return std::nullopt;
  }
  std::vector<SpawnSpot> spots;
  // An empty file has no first line to open with, yet names no spot either.
  if (size == 0) return spots;
  LineReader reader(path);
  if (!reader.IsOpen()) {
    error = CannotReadSpotsFile(path, NoSuchSpotsFile());
    return std::nullopt;
  }
  // Every line it hands out holds characters: the end of the file is the first empty one.
  for (std::string line = reader.ReadLine(); !line.empty(); line = reader.ReadLine()) {
    // Tested before parsing, because a cut line can still look complete, with its last TYPE names
    // lost or shortened.
    if (reader.LineWasCut()) {
      error = CannotReadSpotsLine(path, reader.LineNumber(), SpotLineTooLong());
      return std::nullopt;
    }
    std::string reason;
    std::optional<SpawnSpot> spot = ParseSpotLine(line, specData, mapBounds, mask, reason);
    if (!spot) {
      error = CannotReadSpotsLine(path, reader.LineNumber(), reason);
      return std::nullopt;
    }
    // Tested before the spot is added: a file with exactly kMostSpots spots is accepted, and the
    // next valid spot line is what refuses it.
    if (spots.size() >= static_cast<std::size_t>(kMostSpots)) {
      error = CannotReadSpotsFile(path, TooManySpots(kMostSpots));
      return std::nullopt;
    }
    spots.push_back(std::move(*spot));
  }
  return spots;
}

}  // namespace tavrine
