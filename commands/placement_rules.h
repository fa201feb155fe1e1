#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/spelled_names.h"
#include "placement/placement_settings.h"

namespace tavrine {

// The placement settings' values as both front ends read and check them, and the values of the
// command line options that stand in for them.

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
// "limits" and "top-up". Blanks around the name are allowed.
std::optional<CountsRule> ReadCountsRule(std::string_view text, Spelling spelling);

// Text of nothing but blanks and tabs: a setting left out.
bool IsBlank(std::string_view text);
// How many of the numbered keys (zones, world files) a count names: a whole number from 0 to
// `most`; blank text is none.
std::optional<int32_t> ReadKeyCount(std::string_view text, int32_t most);

// The world files, at most this many: more is a slip.
inline constexpr int32_t kMostWorldFiles = 64;

// The files of the settings, named relative to `folder` (ending in "/"), as paths.
void PlaceSettingsFilesIn(PlacementSettings& settings, const std::string& folder);

}  // namespace tavrine
