#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placement/placement_settings.h"

class ConfigStore;

// The placement settings as both front ends read and check them, and the values of the command
// line options that stand in for them.

// A spacing: a finite number of 0 or more and nothing else (blanks around it aside); 0 is none.
std::optional<float> ReadSpacing(std::string_view text);
// TYPE names joined by commas, blanks around each allowed: each a TYPE name of four characters.
// Empty text is no name.
std::optional<std::vector<std::string>> ReadWaterTypes(std::string_view text);

// Reads MAP_MASK_FILE, WATER_TYPES, MIN_VEHICLE_SPACING and MAP_IMAGE_FILE, each optional. A
// value that is there and does not read is refused: the result is then the line that says so.
std::optional<std::string_view> ReadPlacementSettings(const ConfigStore& config,
                                                      PlacementSettings& settings);
// The files of the settings, named relative to `folder` (ending in "/"), as paths.
void PlaceSettingsFilesIn(PlacementSettings& settings, const std::string& folder);
