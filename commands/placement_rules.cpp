#include "commands/placement_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "commands/command_messages.h"
#include "config/config_store.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<float> ReadSpacing(std::string_view text) {
  text = TrimBlanks(text);
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
  if (!std::isfinite(value) || value < 0.0f) return std::nullopt;
  return value;
}

std::optional<std::vector<std::string>> ReadWaterTypes(std::string_view text) {
  std::vector<std::string> names;
  if (TrimBlanks(text).empty()) return names;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view name = TrimBlanks(text.substr(start, comma - start));
    if (name.size() != kTypeNameLength) return std::nullopt;
    names.emplace_back(name);
    start = comma + 1;
  }
  return names;
}

std::optional<Message> ReadPlacementSettings(const ConfigStore& config,
                                             PlacementSettings& settings) {
  using namespace CommandMessage;
  settings.maskFile = config.GetText("MAP_MASK_FILE");
  settings.mapImageFile = config.GetText("MAP_IMAGE_FILE");

  const std::optional<std::vector<std::string>> waterTypes =
      ReadWaterTypes(config.GetText("WATER_TYPES"));
  if (!waterTypes) return WaterTypesSetting();
  settings.waterTypes = *waterTypes;

  const std::string spacingText = config.GetText("MIN_VEHICLE_SPACING");
  const std::optional<float> spacing =
      TrimBlanks(spacingText).empty() ? std::optional<float>(0.0f) : ReadSpacing(spacingText);
  if (!spacing) return SpacingSetting();
  settings.minSpacing = *spacing;
  return std::nullopt;
}

void PlaceSettingsFilesIn(PlacementSettings& settings, const std::string& folder) {
  if (!settings.maskFile.empty()) settings.maskFile = folder + settings.maskFile;
  if (!settings.mapImageFile.empty()) settings.mapImageFile = folder + settings.mapImageFile;
}
