// Prints how long Build SQL takes for large vehicle counts and for small and large input files,
// so that a per-row cost that grows with the files shows. Figures only; nothing fails on a time.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "commands/build_sql_command.h"
#include "config/config_store.h"
#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

// A distribution of `classes` classes and a spec file that describes each, in 20 TYPEs.
void WriteInputs(const TempFolder& folder, int classes) {
  // The TYPES section comes first, with T100 to T119 of three parts each. Vehicles refer to them
  // by c % 20, so the number of types stays the same while the number of classes grows.
  std::string spec = "SECTION , TYPES\r\n";
  for (int t = 0; t < 20; ++t) {
    spec += "TYPE , T" + std::to_string(100 + t) + "\r\n";
    spec += "Engine, 0.0, 1.0\r\nWheels, 0.0, 0.6\r\n\"Fuel tank\", 0.1, 0.9\r\nTYPE , END\r\n";
  }
  spec += "SECTION , END\r\nSECTION , VEHICLES\r\n";
  std::string distribution = "dynamic_vehicles = [\r\n";
  for (int c = 0; c < classes; ++c) {
    const std::string name = "Class_" + std::to_string(c);
    spec += name + " , T" + std::to_string(100 + c % 20) + "\r\n";
    // Counts run from 1 to 7 and repeat, so the classes differ in weight. Ten classes add up to 34
    // vehicles.
    distribution += "[\"" + name + "\"," + std::to_string(1 + c % 7) + "],\r\n";
  }
  spec += "SECTION , END\r\n";
  distribution += "];\r\n";
  folder.WriteFile("specs.txt", spec);
  folder.WriteFile("dist.sqf", distribution);
}

}  // namespace

int main() {
  const TempFolder folder;
  // File names are joined to this path directly, so it has to end in a separator.
  const std::string& directory = folder.Path();
  folder.WriteFile(
      "Tavrine.defaults",
      "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n[SQL_FILE_START_LINES] = 1\r\n"
      "[SQL_START_LINE_1] = INSERT INTO t VALUES\r\n[END]\r\n");
  // The file that the defaults name exists but sets nothing, so the defaults above hold.
  folder.WriteFile("Tavrine.overrides", "[END]\r\n");

  std::printf("%-10s %-12s %12s %14s %12s\n", "classes", "vehicles", "seconds", "rows/second",
              "file MiB");
  int status = 0;
  {
    const ConfigStore config(directory + "Tavrine.defaults");
    std::int64_t messageLines = 0;
    // Messages are counted and not printed, which keeps terminal output out of the timing and the
    // table.
    const MessageSink sink = [&messageLines](const std::string&) { ++messageLines; };
    const CommandContext context{config, directory, sink};
    for (const int classes : {10, 10000}) {
      // Both passes use the same file names, so the inputs must be written before they are read
      // below.
      WriteInputs(folder, classes);
      TypeDistribution distribution;
      VehicleSpecData specData;
      if (!distribution.ReadFile(directory + "dist.sqf") ||
          !specData.ReadFile(directory + "specs.txt")) {
        std::fprintf(stderr, "inputs did not read\n");
        status = 1;
        // Stops the whole benchmark with status 1, since there is nothing to time without inputs.
        break;
      }
      for (const int32_t vehicles : {100000, 1000000}) {
        BuildSqlForm form;
        form.vehicleCount = vehicles;
        // Eight digits give 100 million UIDs, a hundred for each vehicle of the largest run.
        form.objectUidDigits = 8;
        form.fuelMode = kFuelRandom;
        form.fuelMaximum = 100;
        form.damageMaximum = 100;
        form.scaleValuesMax = 100;
        form.mapRange = {0.0f, 15360.0f, 0.0f, 15360.0f};
        form.outputFileName = "bench";
        int32_t state = specData.Seed();
        // The clock starts after the inputs are read and the form is filled, so the time is that
        // of RunBuildSql alone.
        const auto start = std::chrono::steady_clock::now();
        const bool written = RunBuildSql(context, form, distribution, specData, state);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!written) status = 1;
        const double mib =
            static_cast<double>(std::filesystem::file_size(directory + "bench.sql")) / 1048576.0;
        // Compare rows per second between 10 and 10000 classes at the same vehicle count: a marked
        // drop means that the cost of a row grows with the input files.
        std::printf("%-10d %-12d %12.3f %14.0f %12.1f\n", classes, vehicles, elapsed.count(),
                    vehicles / elapsed.count(), mib);
      }
    }
  }
  return status;
}
