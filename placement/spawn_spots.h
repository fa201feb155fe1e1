#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/message.h"
#include "map/map_range.h"
#include "placement/ground_mask.h"

namespace tavrine {

class VehicleSpecData;

// A place the operator fixed for a vehicle: it stands exactly there, facing `direction`, or a
// random way where none is given. Only vehicles of the TYPEs named may take it.
struct SpawnSpot {
  float x = 0.0f;
  float y = 0.0f;
  int32_t direction = -1;      // 0 to 359; -1: a random direction
  std::vector<int32_t> types;  // TYPE indices of the spec data, each once
};

// A spots file larger than this, or with more spots, is a slip (a wrong file chosen), refused
// before it costs memory.
inline constexpr int64_t kMostSpotsFileBytes = int64_t{4} << 20;
inline constexpr int32_t kMostSpots = 100'000;

// One line of a spots file: "<x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]". The spot
// must lie within `mapBounds` and, with a mask, not on nowhere; its TYPEs must be TYPEs of the
// spec data. Empty, with the reason, when it is not such a line.
std::optional<SpawnSpot> ParseSpotLine(std::string_view line, const VehicleSpecData& specData,
                                       const MapRange& mapBounds, const GroundMask* mask,
                                       std::string& reason);

// The spots of a spots file, in file order; empty lines and lines that begin with "//" are
// comments. Empty, with the message list's line naming the file (and the line), when the file or
// one of its lines cannot be used.
std::optional<std::vector<SpawnSpot>> ReadSpawnSpots(const std::string& path,
                                                     const VehicleSpecData& specData,
                                                     const MapRange& mapBounds,
                                                     const GroundMask* mask, Message& error);

}  // namespace tavrine
