// Reads the world files named on the command line, as a build will before its first row, and
// prints what it found: the time is taken from outside (bench/world_bench.sh).
//   world_read <world.sql> [more.sql ...]
#include <cstdio>
#include <string>
#include <vector>

#include "world/world_reader.h"

using namespace tavrine;

int main(int argc, char** argv) {
  const std::vector<std::string> paths(argv + 1, argv + argc);
  if (paths.empty()) {
    std::fprintf(stderr, "usage: world_read <world.sql> [more.sql ...]\n");
    return 2;
  }
  Message error;
  const std::optional<World> world = ReadWorldFiles(paths, error);
  if (!world) {
    std::fprintf(stderr, "%s\n", error.text.c_str());
    return 1;
  }
  const WorldSummary summary = world->Summary({});
  std::printf("%lld objects in %zu files, IDs %lld to %lld\n",
              static_cast<long long>(summary.objects), summary.files,
              static_cast<long long>(summary.lowestId.value_or(0)),
              static_cast<long long>(summary.highestId.value_or(0)));
  return 0;
}
