#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/message.h"
#include "placement/placement_settings.h"

namespace tavrine {

class ConfigStore;

// The placement settings as both front ends read and check them, and the values of the command
// line options that stand in for them.

// A spacing: a finite number of 0 or more and nothing else (blanks around it aside); 0 is none.
std::optional<float> ReadSpacing(std::string_view text);
// TYPE names joined by commas, blanks around each allowed: each a TYPE name of four characters.
// Empty text is no name.
std::optional<std::vector<std::string>> ReadWaterTypes(std::string_view text);

// A zone: "<name> , <#RRGGBB> , <land|water> , <shared|reserved> , <TYPE> <TYPE> ...", blanks
// around the commas allowed, the TYPE list possibly empty, each TYPE of four characters.
std::optional<ZoneSetting> ReadZone(std::string_view text);
// "HELI=4, PLNE=2": TYPEs of four characters, each once, with a whole number of 0 or more. Empty
// text is no limit.
std::optional<std::vector<TypeLimit>> ReadTypeLimits(std::string_view text);
// "WEIGHTS", "LIMITS" or "TOP_UP", as the settings write it; the command line's "weights",
// "limits" and "top-up" with `lowerCase`.
std::optional<CountsRule> ReadCountsRule(std::string_view text, bool lowerCase = false);

// The world files, at most this many: more is a slip.
inline constexpr int32_t kMostWorldFiles = 64;

// Reads MAP_MASK_FILE, WATER_TYPES, MIN_VEHICLE_SPACING, MAP_IMAGE_FILE, MAP_ZONES with its
// MAP_ZONE_ keys, TYPE_LIMITS, DISTRIBUTION_COUNTS, SPAWN_SPOTS_FILE and WORLD_FILES with its
// WORLD_FILE_ keys, each optional. A value
// that is there and does not read is refused: the result is then the line that says so.
std::optional<Message> ReadPlacementSettings(const ConfigStore& config,
                                             PlacementSettings& settings);
// The files of the settings, named relative to `folder` (ending in "/"), as paths.
void PlaceSettingsFilesIn(PlacementSettings& settings, const std::string& folder);

}  // namespace tavrine
