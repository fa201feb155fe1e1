#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "commands/command_context.h"
#include "commands/row_builders.h"
#include "commands/vehicle_modes.h"
#include "map/vehicle_placement.h"
#include "placement/placement_plan.h"

namespace tavrine {

class LineWriter;
class RunRandom;
class World;
class TypeDistribution;
class VehicleSpecData;

// The form values that Build SQL reads when it starts.
struct BuildSqlForm {
  int32_t vehicleCount = 0;
  int32_t startingObjectId = 1;
  int32_t objectUidDigits = 0;
  FuelMode fuelMode = FuelMode::kEmpty;
  DamageMode damageMode = DamageMode::kRandom;
  int32_t fuelMinimum = 0;
  int32_t fuelMaximum = 0;
  int32_t damageMinimum = 0;
  int32_t damageMaximum = 0;
  int32_t scaleValuesMax = 1;
  MapRange mapRange;
  std::string outputFileName;
  // Rows per INSERT statement: after every so many rows the statement ends with ";" and the
  // statement lines of the settings open the next. 0 puts every row into one statement.
  int32_t rowsPerStatement = 0;
  // The local time that every row's time stamp column writes; none writes an empty stamp.
  std::optional<std::tm> timeStamp;
  // The world as it stands, which the build fits around (not owned): its IDs are not written
  // again, its UIDs of the rows' instance not drawn, its objects kept the spacing from, and a
  // top-up writes what it lacks. None for a build without world files.
  const World* world = nullptr;
};

// Whoever follows a running Build SQL. Default-constructed, nobody listens and the build cannot
// be stopped. Every member is optional; a listener that is not set costs nothing per row.
struct BuildSqlListener {
  // Asked "go on?": once before the first row, after every `progressInterval` rows and after
  // the last row, with the rows written so far and the vehicle count. Answering false stops the
  // build before the next row. Keep it cheap: it runs on the thread that builds.
  std::function<bool(int64_t rowsWritten, int64_t rowsTotal)> progress;
  int32_t progressInterval = 1024;
  // Told where each row put its vehicle, once per row as it is written: for a map picture. It
  // gets the row's numbers, not its text; keep it cheap and bounded in memory.
  std::function<void(const VehiclePlacement& placement)> placed;
  // Where the vehicles may stand, when not anywhere in the map range (not owned): prepared
  // before the first row, then asked about each drawn position as the row would write it; a
  // position it refuses is drawn again. A build it cannot prepare, or a vehicle that runs out of
  // tries, stops the build as a failed write does.
  PlacementPlan* positionRule = nullptr;
  // Told before the first row how many vehicles the build writes: the vehicle count, or fewer
  // when a top-up finds fewer missing, 0 when it finds none (the build then writes nothing and
  // returns false).
  std::function<void(int32_t vehicles)> planned;
};

// Where Build SQL writes the file that the form names: the folder (ending in "/", or empty for
// the current folder), the name, and ".sql", always appended.
std::string OutputFilePath(const std::string& folder, const std::string& outputFileName);

// Writes <settings folder><output file name>.sql: the opening lines of the settings, one row
// per vehicle (with the statement lines between statements), the closing lines; reports every
// row. With a world, first the line of what it holds; a build whose object IDs meet the world's,
// or whose UID digits leave fewer UIDs free than vehicles, stops before its first row. Returns
// false, with no "Spawned" line, when the file could not be written or the listener
// stopped the build (one message), or its position rule could not place the vehicles (the rule's
// lines, then one message); then nothing stands at the output path that was not there before, and
// an earlier file stays as it was. The distribution must hold at least one entry, as a completed
// SELECT leaves it.
bool RunBuildSql(const CommandContext& context, const BuildSqlForm& form,
                 const TypeDistribution& distribution, VehicleSpecData& specData, RunRandom& random,
                 const BuildSqlListener& listener = {});
// As RunBuildSql, into `writer` rather than the file that the form names, and without putting
// the file in place: the file is complete and on the disk, and the caller closes the writer (a
// headless run puts its files in place together, or copies the rows elsewhere). `outputName`
// names the output in the messages.
bool RunBuildSqlInto(LineWriter& writer, const std::string& outputName,
                     const CommandContext& context, const BuildSqlForm& form,
                     const TypeDistribution& distribution, VehicleSpecData& specData,
                     RunRandom& random, const BuildSqlListener& listener = {});
// The line of a file that could not be written or put in place, with the system's reason.
void ReportSqlFileNotWritten(const std::string& outputName, const std::string& reason,
                             const MessageSink& appendMessage);

}  // namespace tavrine
