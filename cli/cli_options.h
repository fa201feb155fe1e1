#pragma once

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_values.h"
#include "commands/form_rules.h"

namespace tavrine {

// How a run ends, as the shell sees it.
enum ExitStatus : int {
  kExitWritten = 0,  // the SQL was written, or a top-up found nothing missing
  kExitFailed = 1,   // settings, distribution, spec file or output could not be read or written
  kExitUsage = 2,    // the command line asked for something that cannot be done
};

enum class Verbosity { kQuiet, kNormal, kVerbose };

// What the command line asked for. A value left empty takes what the form starts with.
struct CliOptions {
  std::optional<std::string> settingsFile;
  std::string distributionFile;
  int32_t vehicleCount = 0;
  std::optional<MapRange> map;
  std::optional<FuelMode> fuelMode;
  std::optional<ValueRange> fuelRange;
  std::optional<DamageMode> damageMode;
  std::optional<ValueRange> damageRange;
  // None: one past the world's highest object ID, or the lowest without a world.
  std::optional<int32_t> startingObjectId;
  std::optional<int32_t> objectUidDigits;
  std::optional<std::string> output;  // kStandardOutput: the rows go to standard output
  std::optional<int32_t> seed;
  std::optional<std::tm> time;
  std::optional<std::string> picture;  // the map of the vehicles, .png or .svg
  std::optional<int32_t> rowsPerStatement;
  // In place of the placement settings; files relative to the current folder.
  std::optional<std::string> mask;
  std::optional<std::vector<std::string>> waterTypes;
  std::optional<float> minSpacing;
  std::optional<std::string> mapImage;
  std::optional<std::vector<ZoneSetting>> zones;  // every --zone, in place of the settings' zones
  std::optional<std::vector<TypeLimit>> typeLimits;
  std::optional<CountsRule> counts;
  std::optional<std::string> spotsFile;
  std::optional<std::vector<std::string>> worldFiles;  // every --world, in place of the settings'

  Verbosity verbosity = Verbosity::kNormal;
};

inline constexpr std::string_view kStandardOutput = "-";
inline constexpr std::string_view kProgramName = "tavrine-cli";

struct ParsedCommandLine {
  std::optional<CliOptions> options;  // empty: the run ends here with exitStatus
  int exitStatus = kExitWritten;
};

// Reads the command line. --help and --version print to `out` and end the run with 0; a usage
// error prints its line and the hint to `err` and ends it with 2.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// One line naming what is wrong, one line pointing to --help; the status to end with.
int ReportUsageError(std::ostream& err, std::string_view what);

}  // namespace tavrine
