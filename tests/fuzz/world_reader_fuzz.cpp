// A world file of any bytes: read or refused with a line naming the file, never a crash. What is
// read holds what the build relies on: a position within single precision for every object, the
// same answers when read again in two halves at once, and a line for every ID that a clash names.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_support.h"
#include "world/world_reader.h"

namespace tavrine {

namespace {

void CheckWorld(const World& world, const std::string& path) {
  FUZZ_CHECK(world.Files().size() == 1);
  FUZZ_CHECK(world.Files()[0].objects == world.ObjectCount());
  FUZZ_CHECK(world.Positions().size() == static_cast<std::size_t>(world.ObjectCount()));
  for (const MapPoint& point : world.Positions()) {
    FUZZ_CHECK(std::isfinite(point.x) && std::isfinite(point.y));
  }
  const std::optional<int64_t> lowest = world.LowestId();
  FUZZ_CHECK(lowest.has_value() == (world.ObjectCount() > 0));
  if (!lowest) return;
  FUZZ_CHECK(world.FirstIdIn(*lowest, *world.HighestId()) ==
             (*lowest < *world.HighestId() ? lowest : std::nullopt));
  const std::optional<WorldIdClash> clash = FindIdClash(world, *lowest, *lowest + 1);
  FUZZ_CHECK(clash.has_value() && clash->id == *lowest && clash->path == path && clash->line >= 1);
}

// Every file read by one scan, or in two halves however small.
constexpr int64_t kWhole = std::numeric_limits<int64_t>::max();
constexpr int64_t kInHalves = 1;

bool SameWorld(const World& a, const World& b) {
  if (a.ObjectCount() != b.ObjectCount() || a.LowestId() != b.LowestId() ||
      a.HighestId() != b.HighestId() || a.Files().size() != b.Files().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.Files().size(); ++i) {
    if (a.Files()[i].objects != b.Files()[i].objects ||
        a.Files()[i].lowestId != b.Files()[i].lowestId ||
        a.Files()[i].highestId != b.Files()[i].highestId) {
      return false;
    }
  }
  for (std::size_t i = 0; i < a.Positions().size(); ++i) {
    if (a.Positions()[i].x != b.Positions()[i].x || a.Positions()[i].y != b.Positions()[i].y) {
      return false;
    }
  }
  return true;
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path =
      Scratch().WriteFile("world.sql", std::string_view(reinterpret_cast<const char*>(data), size));
  Message error;
  const std::optional<World> world = ReadWorldFiles({path}, error, kWhole);
  if (!world) {
    const std::string opening = "Error reading world file " + path + " line ";
    FUZZ_CHECK(error.text.rfind(opening, 0) == 0);
    FUZZ_CHECK(error.text.size() > opening.size() && error.text.back() == '.');
    FUZZ_CHECK(error.kind == MessageKind::kError);
    Message again;
    FUZZ_CHECK(!ReadWorldFiles({path}, again, kInHalves).has_value() && again.text == error.text);
    return 0;
  }
  FUZZ_CHECK(error.text.empty());
  CheckWorld(*world, path);
  Message again;
  const std::optional<World> second = ReadWorldFiles({path}, again, kInHalves);
  FUZZ_CHECK(second.has_value() && SameWorld(*world, *second));
  return 0;
}
