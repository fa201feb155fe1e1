#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commands/build_sql_command.h"
#include "commands/command_context.h"
#include "commands/form_rules.h"
#include "map/rgba_image.h"
#include "picture/placement_collector.h"
#include "placement/placement_plan.h"
#include "placement/placement_settings.h"
#include "world/world.h"

namespace tavrine {

class LineWriter;
class RunRandom;
class TypeDistribution;
class VehicleSpecData;

// What a run builds from: the settings that the run read, the form as the front end holds it,
// the data that SELECT loaded, the random state that the rows draw from and the time their stamps
// write. The session only refers to them.
struct BuildInputs {
  CommandContext context;  // settingsFolder: the folder of the settings' files
  const FormValues& values;
  const TypeDistribution& distribution;
  VehicleSpecData& specData;
  RunRandom& random;
  std::optional<std::tm> timeStamp;
};

// How the front end follows a running build: asked "go on?" every `interval` rows (see
// BuildSqlListener::progress). Unset, the build cannot be stopped.
struct BuildProgress {
  std::function<bool(int64_t rowsWritten, int64_t rowsTotal)> goOn;
  int32_t interval = 1024;
};

// One Build SQL run as every front end makes it: the settings' files found in the settings
// folder, the placement plan hung on the build only when it places by rule, and, when asked
// for, the picture of the rows collected as they go by, with what it shows beneath them.
class BuildSession {
 public:
  explicit BuildSession(const BuildInputs& inputs);

  // The run's placement settings, the settings' files as paths. A front end puts its own values
  // in before the run.
  PlacementSettings& Placement() { return placement_; }

  // Reads the map image now, when one is named, so that one that cannot be read can stop the
  // run before its first row. False, with the line that says why, when it cannot be read.
  bool ReadMapImage();

  // Reads the world from the world files of the placement settings now, so that a front end can
  // start the object IDs after it (and a file that cannot be read stops the run before its first
  // row). False, with the line that names the file and the line, when one cannot be read. A run
  // reads it itself when no one did before; without world files there is no world.
  bool ReadWorld();
  // The world read; null before, or without world files.
  const World* TheWorld() const { return world_ ? &*world_ : nullptr; }

  // How many vehicles the last run set out to write: fewer than the form's count for a top-up that
  // found fewer missing, 0 when it found none (no file then). None before a run got so far.
  std::optional<int32_t> VehiclesPlanned() const { return planned_; }

  // Collect the run's picture, titled with `fileName` and the run's seed as the run starts.
  void CollectPicture(std::string fileName) { pictureFileName_ = std::move(fileName); }

  // Build SQL into the file that the form names, put in place when complete.
  bool Run(const BuildProgress& progress);
  // Build SQL into `writer`, left for the caller to close; `outputName` names it in the messages.
  bool RunInto(LineWriter& writer, const std::string& outputName, const BuildProgress& progress);

  // The picture of the run, once it has written its rows: the map image beneath the marks, else
  // the mask's ground. A map image not read before is read then, and one that cannot be read
  // costs the picture its background, with the line that says why. Null when no picture was
  // asked for, or before a run that completed.
  std::shared_ptr<PlacementCollector> Picture() const { return picture_; }

 private:
  BuildSqlForm Form() const;
  bool Build(const BuildProgress& progress,
             const std::function<bool(const BuildSqlListener&)>& write);

  BuildInputs inputs_;
  PlacementSettings placement_;
  std::shared_ptr<const RgbaImage> mapImage_;
  bool worldRead_ = false;
  std::optional<World> world_;
  std::optional<int32_t> planned_;
  std::optional<std::string> pictureFileName_;
  std::shared_ptr<PlacementCollector> picture_;
};

}  // namespace tavrine
