/*
 * Merges the placement settings with the command line's and builds the plan from the result, then
 * reads the map image if the run needs one. The plan is handed on as a position rule only when the
 * merged settings place by rule.
 */
#include "cli/placement_step.h"

#include "commands/placement_rules.h"
#include "placement/map_background.h"

bool PrepareRunPlacement(const CliOptions& options, const FormSettings& settings,
                         const std::string& settingsFolder, const MessageSink& append,
                         RunPlacement& placement) {
  PlacementSettings& run = placement.settings;
  run = settings.placement;
  // Comes before the overrides, so that the settings folder applies only to file names from the
  // settings.
  PlaceSettingsFilesIn(run, settingsFolder);
  if (options.mask) run.maskFile = *options.mask;
  if (options.waterTypes) run.waterTypes = *options.waterTypes;
  if (options.minSpacing) run.minSpacing = *options.minSpacing;
  if (options.mapImage) run.mapImageFile = *options.mapImage;
  if (options.zones) run.zones = *options.zones;
  if (options.typeLimits) run.typeLimits = *options.typeLimits;
  if (options.countsAreLimits) run.countsAreLimits = *options.countsAreLimits;
  if (options.spotsFile) run.spotsFile = *options.spotsFile;
  placement.plan = std::make_unique<PlacementPlan>(run, settings.mapBounds);

  const bool imageWanted = options.picture.has_value() || options.mapImage.has_value();
  // With no image file named, a wanted picture is no failure and the run goes on without an image.
  if (imageWanted && !run.mapImageFile.empty()) {
    std::string errorLine;
    placement.mapImage = ReadMapImage(run.mapImageFile, errorLine);
    if (!placement.mapImage) {
      append(errorLine);
      return false;
    }
  }
  return true;
}

// The plan stays owned by placement, which must outlive the returned pointer.
PositionRule* PositionRuleOf(const RunPlacement& placement) {
  return placement.settings.PlacesByRule() ? placement.plan.get() : nullptr;
}
