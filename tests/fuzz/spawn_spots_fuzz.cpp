// The texts of zones, spots and limits: a zone text (MAP_ZONE_ or --zone), a TYPE_LIMITS text and
// a spots file. Any bytes are read or refused with a reason; what is read holds what the
// placement relies on: zone TYPEs of four characters, limits of 0 or more each TYPE once, spots
// within the map bounds and off nowhere with known TYPEs each once and a direction of 0 to 359.
// The sample spec file gives the TYPEs.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "commands/placement_rules.h"
#include "placement/ground_mask.h"
#include "placement/spawn_spots.h"
#include "tests/fuzz/fuzz_support.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

constexpr MapRange kBounds{-100.0f, 900.0f, 50.0f, 550.0f};

const VehicleSpecData& Specs() {
  static const VehicleSpecData specs = [] {
    VehicleSpecData data;
    data.ReadFile(Scratch().WriteFile(
        "specs.txt",
        "SECTION , TYPES\nTYPE , HELI\nRotor, 0.0, 1.0\nTYPE , END\nTYPE , BOAT\nHull, 0.0, "
        "1.0\nTYPE , END\nSECTION , END\nSECTION , VEHICLES\nHeli , HELI\nSkiff , BOAT\n"
        "SECTION , END\n"));
    return data;
  }();
  return specs;
}

// West half land, east half nowhere.
const GroundMask& Mask() {
  static const GroundMask mask(RgbaImage{2, 1, {255, 255, 255, 255, 0, 0, 0, 255}}, kBounds);
  return mask;
}

void CheckZone(std::string_view text) {
  const std::optional<ZoneSetting> zone = ReadZone(text);
  if (!zone) return;
  FUZZ_CHECK(!zone->name.empty());
  FUZZ_CHECK(zone->name.find(',') == std::string::npos);
  FUZZ_CHECK(zone->ground == Ground::kLand || zone->ground == Ground::kWater);
  for (const std::string& type : zone->types) FUZZ_CHECK(type.size() == kTypeNameLength);
}

void CheckLimits(std::string_view text) {
  const auto limits = ReadTypeLimits(text);
  if (!limits) return;
  std::set<std::string> named;
  for (const TypeLimit& limit : *limits) {
    FUZZ_CHECK(limit.most >= 0);
    FUZZ_CHECK(limit.type.size() == kTypeNameLength);
    FUZZ_CHECK(named.insert(limit.type).second);
  }
}

void CheckSpot(const SpawnSpot& spot, bool withMask) {
  FUZZ_CHECK(spot.x >= kBounds.xMin && spot.x <= kBounds.xMax);
  FUZZ_CHECK(spot.y >= kBounds.yMin && spot.y <= kBounds.yMax);
  FUZZ_CHECK(spot.direction >= -1 && spot.direction <= 359);
  FUZZ_CHECK(!spot.types.empty());
  std::set<int32_t> types;
  for (const int32_t type : spot.types) {
    FUZZ_CHECK(type >= 0 && static_cast<std::size_t>(type) < Specs().Types().size());
    FUZZ_CHECK(types.insert(type).second);
  }
  if (withMask) FUZZ_CHECK(Mask().At(spot.x, spot.y) != Ground::kNowhere);
}

void CheckSpotsFile(std::string_view content) {
  const std::string path = Scratch().WriteFile("spots.txt", content);
  for (const bool withMask : {false, true}) {
    Message errorLine;
    const auto spots =
        ReadSpawnSpots(path, Specs(), kBounds, withMask ? &Mask() : nullptr, errorLine);
    if (!spots) {
      FUZZ_CHECK(errorLine.text.rfind("Cannot read spawn spots file " + path, 0) == 0);
      continue;
    }
    FUZZ_CHECK(errorLine.text.empty());
    FUZZ_CHECK(spots->size() <= static_cast<std::size_t>(kMostSpots));
    for (const SpawnSpot& spot : *spots) CheckSpot(spot, withMask);
  }
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = SplitInput(data, size, 3);
  CheckZone(parts[0]);
  CheckLimits(parts[1]);
  CheckSpotsFile(parts[2]);
  return 0;
}
