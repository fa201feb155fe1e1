#pragma once

#include <memory>
#include <string>

#include "cli/cli_options.h"
#include "commands/command_context.h"
#include "map/rgba_image.h"
#include "placement/placement_plan.h"
#include "placement/placement_settings.h"

// Where the run's vehicles may stand and what its picture shows beneath them.
struct RunPlacement {
  PlacementSettings settings;  // file names as paths
  std::unique_ptr<PlacementPlan> plan;
  std::shared_ptr<const RgbaImage> mapImage;  // read only for a picture or when named
};

// The placement settings of the settings file (files beside it, in `settingsFolder`) with the
// command line's in their place, and the map image read up front, so that an image that cannot
// be read ends the run before a row is written. False, with the line that says why, when it
// cannot be read.
bool PrepareRunPlacement(const CliOptions& options, const FormSettings& settings,
                         const std::string& settingsFolder, const MessageSink& append,
                         RunPlacement& placement);
// The build's position rule; null when the vehicles may stand anywhere in the map range.
PositionRule* PositionRuleOf(const RunPlacement& placement);
