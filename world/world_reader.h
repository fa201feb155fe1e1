#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/message.h"
#include "world/world.h"

namespace tavrine {

// A world file at least this large is read in two halves at once.
inline constexpr int64_t kLeastWorldBytesReadInHalves = int64_t{16} << 20;

// Reads the world from the SQL files at `paths` (UTF-8), in order: the rows of their INSERT
// statements, each file streamed a part at a time (a file of at least `leastBytesInHalves` in two
// halves at once). None at the first file that cannot be read or holds a bad row, with `error`
// naming the file and the line: "Error reading world file <path> line <n>: <what>."
std::optional<World> ReadWorldFiles(const std::vector<std::string>& paths, Message& error,
                                    int64_t leastBytesInHalves = kLeastWorldBytesReadInHalves);

// An object ID of the world that a build would write again, and where the world holds it.
struct WorldIdClash {
  int64_t id = 0;
  std::string path;
  // 0 when the file no longer holds the ID (it changed since it was read).
  int64_t line = 0;
};

// The lowest world ID in [first, end) and the file and line that hold it; none when the range
// meets no world ID. The line is found by reading again the files whose IDs span it.
std::optional<WorldIdClash> FindIdClash(const World& world, int64_t first, int64_t end);

// "Object ID <id> is already in the world (<path> line <n>); the first free object ID is <n>."
std::string IdClashText(const WorldIdClash& clash, int64_t firstFreeId);

}  // namespace tavrine
