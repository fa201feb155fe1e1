// Placement by rule against uniform placement: Build SQL of 1,000,000 vehicles of the sample
// distribution over the whole sample map, once with the sample ground mask and a minimum spacing
// of 5, once without, alternating, in one run. Prints the medians and their ratio; nothing here
// fails on a time. Reads the sample files placed beside the executable.
//
//   build/bin/placement_bench [vehicles] [runs]     (1000000 and 5 unless given)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "commands/form_rules.h"
#include "config/config_store.h"
#include "config/line_writer.h"
#include "config/local_clock.h"
#include "config/module_directory.h"
#include "session/run_session.h"

namespace tavrine {

namespace {

using Clock = std::chrono::steady_clock;

// One entry per run in each list, in seconds. The medians of the two lists are taken independently
// and may come from different runs.
struct Timing {
  std::vector<double> wall;
  std::vector<double> cpu;
};

constexpr MapRange kSampleMap{0.0f, 15360.0f, 0.0f, 15360.0f};

}  // namespace

}  // namespace tavrine

using namespace tavrine;

int main(int argc, char** argv) {
  const int32_t vehicles = argc > 1 ? std::atoi(argv[1]) : 1000000;
  // At least one run, so that the medians below have a value and the ratio a divisor; atoi gives 0
  // for text that is no number.
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::string directory = ModuleDirectory();
  int64_t lines = 0;
  RunSession session(directory + "Tavrine.defaults", ConfigStore::WriteBack::kNever,
                     CurrentLocalTime, [&lines](const Message&) { ++lines; });
  // Answers SELECT without a dialog: both arguments are ignored and the sample distribution's path
  // is returned.
  const FileChooser sampleDistribution = [&directory](const std::string&, const std::string&) {
    return directory + "dynamic_vehicles.sqf";
  };
  // The settings are loaded before SELECT, and the form values further down start from them.
  if (!session.LoadSettings() || !session.Select(sampleDistribution).completed) {
    std::fprintf(stderr, "placement_bench: the sample files are not beside the executable\n");
    return 1;
  }
  // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/tavrine-placement-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const std::string output = std::string(folder) + "/bench.sql";
  // Default settings stand for the uniform case, with no mask and no spacing.
  const PlacementSettings uniform;
  const PlacementSettings ruled{directory + "map_mask.png", {"BOAT"}, 5.0f, ""};
  FormValues values = StartingFormValues(session.Settings().form);
  values.vehicleCount = vehicles;
  values.startingObjectId = 1;
  values.objectUidDigits = 12;
  values.fuelMode = FuelMode::kRandom;
  values.fuelMaximum = 100;
  values.damageMode = DamageMode::kRandom;
  values.damageMaximum = 100;
  values.mapRange = kSampleMap;

  Timing plain, placed;
  for (int run = 0; run < runs; ++run) {
    // Taking both kinds in turn within each run spreads slow changes in the machine's load over
    // both, instead of charging them to one.
    for (const bool byRule : {false, true}) {
      // Both builds of a run start from the same seed, 52207 for the first run and 52208 for the
      // second, so a pair differs in its placement rules and not in its seed.
      session.Reseed(52207 + run);
      BuildSession build = session.NewBuild(values, session.Now());
      build.Placement() = byRule ? ruled : uniform;
      // The clocks start after the build is prepared and its placement chosen, so only writing the
      // SQL is measured.
      const Clock::time_point start = Clock::now();
      const double cpuStart = CpuSeconds();
      LineWriter writer(output);
      // Close is inside the timed part and its result is checked, because buffered rows may reach
      // the file, or fail to, only then.
      if (!build.RunInto(writer, output, {}) || !writer.Close()) {
        std::fprintf(stderr, "placement_bench: the build failed\n");
        return 1;
      }
      Timing& timing = byRule ? placed : plain;
      timing.cpu.push_back(CpuSeconds() - cpuStart);
      timing.wall.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  // rmdir removes only an empty folder, so the output file has to go first.
  std::remove(output.c_str());
  rmdir(folder);

  std::printf(
      "Build SQL of %d vehicles, sample distribution over the sample map, medians of %d runs\n",
      vehicles, runs);
  std::printf("%-44s %10s %14s\n", "", "wall s", "processor s");
  std::printf("%-44s %10.3f %14.3f\n", "uniform (no mask, no spacing)", Median(plain.wall),
              Median(plain.cpu));
  std::printf("%-44s %10.3f %14.3f\n", "sample mask, water TYPE BOAT, spacing 5",
              Median(placed.wall), Median(placed.cpu));
  // A ratio of medians, not a median of the ratios of single runs: medians of 3.0 s and 2.0 s give
  // 1.50.
  std::printf("%-44s %10.2f %14.2f   (goal <= 2)\n", "ratio",
              Median(placed.wall) / Median(plain.wall), Median(placed.cpu) / Median(plain.cpu));
  return 0;
}
