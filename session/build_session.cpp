/*
 * Carries one Build SQL run from its inputs to the written rows and, when asked, to their picture.
 * Run and RunInto differ only in the function they hand to Build, which makes sure the world was
 * read, fills a listener, calls that function and then completes the picture. Each build first
 * clears the picture and the planned count, so both tell of the last run alone; the map image and
 * the world stay for later builds.
 */
#include "session/build_session.h"

#include <utility>

#include "commands/placement_rules.h"
#include "commands/run_settings.h"
#include "config/run_random.h"
#include "picture/background_image.h"
#include "picture/build_picture_subject.h"
#include "placement/map_background.h"
#include "placement/picture_marks.h"
#include "vehicles/vehicle_spec_data.h"
#include "world/world_reader.h"

namespace tavrine {

BuildSession::BuildSession(const BuildInputs& inputs)
    : inputs_(inputs), placement_(inputs.context.settings.placement) {
  // Works on the session's own copy, so neither these paths nor values put in through Placement()
  // reach the run's settings.
  PlaceSettingsFilesIn(placement_, inputs_.context.settingsFolder);
}

bool BuildSession::ReadMapImage() {
  if (placement_.mapImageFile.empty()) return true;
  Message error;
  // Needs the namespace: the bare name would find this member, which takes no arguments.
  mapImage_ = tavrine::ReadMapImage(placement_.mapImageFile, error);
  if (!mapImage_) inputs_.context.appendMessage(error);
  return mapImage_ != nullptr;
}

bool BuildSession::ReadWorld() {
  // Marks the attempt, not its success: Build does not read again after a failed read, so a caller
  // that gets false has to stop there.
  worldRead_ = true;
  world_.reset();
  if (placement_.worldFiles.empty()) return true;
  Message error;
  world_ = ReadWorldFiles(placement_.worldFiles, error);
  if (!world_) inputs_.context.appendMessage(error);
  return world_.has_value();
}

bool BuildSession::Run(const BuildProgress& progress) {
  return Build(progress, [this](const BuildSqlListener& listener) {
    return RunBuildSql(inputs_.context, Form(), inputs_.distribution, inputs_.specData,
                       inputs_.random, listener);
  });
}

bool BuildSession::RunInto(LineWriter& writer, const std::string& outputName,
                           const BuildProgress& progress) {
  return Build(progress, [&](const BuildSqlListener& listener) {
    return RunBuildSqlInto(writer, outputName, inputs_.context, Form(), inputs_.distribution,
                           inputs_.specData, inputs_.random, listener);
  });
}

BuildSqlForm BuildSession::Form() const {
  BuildSqlForm form = MakeBuildSqlForm(inputs_.context.settings, inputs_.values);
  form.timeStamp = inputs_.timeStamp;
  // Build calls the writing function only after the world was read, so this pointer is settled by
  // then. It points into world_ and is null without a world.
  form.world = TheWorld();
  return form;
}

bool BuildSession::Build(const BuildProgress& progress,
                         const std::function<bool(const BuildSqlListener&)>& write) {
  picture_.reset();
  planned_.reset();
  if (!worldRead_ && !ReadWorld()) return false;
  // The title's seed is the run's as the build starts: the SELECT's for the first build.
  std::shared_ptr<PlacementCollector> picture;
  if (pictureFileName_) {
    picture = std::make_shared<PlacementCollector>(BuildPictureSubject(
        inputs_.context.settings.form.mapBounds, inputs_.values.mapRange, inputs_.distribution,
        inputs_.specData, *pictureFileName_, inputs_.random.Seed()));
  }
  BuildSqlListener listener;
  listener.progress = progress.goOn;
  listener.progressInterval = progress.interval;
  if (picture) {
    listener.placed = [&collector = *picture](const VehiclePlacement& placement) {
      collector.Add(placement);
    };
  }
  listener.planned = [this](int32_t vehicles) { planned_ = vehicles; };
  // Made even when nothing is placed by rule, since the picture takes its mask, zones and spots
  // from it. The listener only points to it, so it has to outlive the write.
  PlacementPlan plan(placement_, inputs_.context.settings.form.mapBounds);
  if (world_) plan.KeepApartFrom(world_->Positions());
  if (placement_.PlacesByRule()) listener.positionRule = &plan;
  if (!write(listener)) return false;
  if (picture) {
    // A map image that cannot be read now costs the picture its background, not the build its
    // file: the file is written.
    if (!mapImage_) ReadMapImage();
    picture->SetBackground(MakeMapBackground(
        BackgroundFor(mapImage_, plan.Mask(), plan.Settings().ZoneColours()).get()));
    picture->SetZonesAndSpots(ZoneMarksOf(plan.Settings()), SpotMarksOf(plan.Spots()));
    if (world_) picture->SetWorld(world_->Positions());
    // Set last, so that Picture() stays null after a write that failed.
    picture_ = std::move(picture);
  }
  return true;
}

}  // namespace tavrine
