#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "placement/ground_mask.h"

namespace tavrine {

// A part of the map painted on the ground mask in a colour of its own, and the TYPEs that stand
// there. A reserved zone takes only the TYPEs it names; a shared one also takes every TYPE of its
// ground that no zone names.
struct ZoneSetting {
  std::string name;
  MaskColour colour;
  Ground ground = Ground::kLand;
  bool reserved = false;
  std::vector<std::string> types;
};

// How the distribution's counts count: as weights, as the most vehicles of each class, or as the
// most of each class less the world's objects of that class (a top-up).
enum class CountsRule { kWeights, kLimits, kTopUp };

// At most `most` vehicles of the TYPE named.
struct TypeLimit {
  std::string type;
  int32_t most = 0;
};

// The settings that say where vehicles may stand, how many of each may be drawn, and what the map
// picture shows beneath them. Every one is optional: empty names, no zones, no limits and a
// spacing of 0 leave the placement uniform over the map range, the distribution's counts weights
// only, and the picture without a background.
struct PlacementSettings {
  std::string maskFile;                 // MAP_MASK_FILE: the ground mask, a PNG
  std::vector<std::string> waterTypes;  // WATER_TYPES: the TYPEs that go on water
  float minSpacing = 0.0f;              // MIN_VEHICLE_SPACING, in map units
  std::string mapImageFile;             // MAP_IMAGE_FILE: a picture of the world, a PNG
  std::vector<ZoneSetting> zones{};     // MAP_ZONES, MAP_ZONE_1 ...
  std::vector<TypeLimit> typeLimits{};  // TYPE_LIMITS
  bool countsAreLimits = false;         // DISTRIBUTION_COUNTS = LIMITS, or TOP_UP
  // DISTRIBUTION_COUNTS = TOP_UP: the counts are limits less what the world holds of each class.
  bool countsTopUp = false;
  std::string spotsFile{};                // SPAWN_SPOTS_FILE: fixed spawn spots
  std::vector<std::string> worldFiles{};  // WORLD_FILES, WORLD_FILE_1 ...: the world as it stands

  void SetCountsRule(CountsRule rule) {
    countsAreLimits = rule != CountsRule::kWeights;
    countsTopUp = rule == CountsRule::kTopUp;
  }
  // True when a build must place by rule rather than uniformly.
  bool PlacesByRule() const {
    return !maskFile.empty() || minSpacing > 0.0f || !zones.empty() || LimitsDraws();
  }
  // True when some class may run out: the draw then follows what is left.
  bool LimitsDraws() const { return !typeLimits.empty() || countsAreLimits || !spotsFile.empty(); }
  // The zones as the mask paints them, in their order.
  std::vector<ZoneColour> ZoneColours() const {
    std::vector<ZoneColour> colours;
    for (const ZoneSetting& zone : zones) colours.push_back({zone.colour, zone.ground});
    return colours;
  }
};

}  // namespace tavrine
