#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "commands/command_context.h"
#include "commands/form_rules.h"
#include "commands/run_settings.h"
#include "commands/select_command.h"
#include "config/config_store.h"
#include "config/local_clock.h"
#include "config/run_random.h"
#include "session/build_session.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

// One run of the tool as every front end makes it: the settings files loaded and the settings
// checked once, SELECT with the data it loads, and the builds, every draw from the run's own
// random state. The window keeps one for its whole life; tavrine-cli and the benchmarks one for
// each run. A front end only turns its input into calls here and shows the lines that come out.
class RunSession {
 public:
  // `defaultsPath`: the defaults file; its folder holds the files that the settings name (the
  // spec file, the mask) and is where a build writes the file that the form names.
  RunSession(std::string defaultsPath, ConfigStore::WriteBack writeBack, LocalTimeSource clock,
             MessageSink appendMessage);

  // Loads both settings files and reads the settings from them, once for the run: a line for
  // every override line refused, then the checks, stopping at the first refused value with its
  // lines. False, with the lines that say why, when the tool cannot run on them; the values
  // read before stay (a reset after a failed start works with them).
  bool LoadSettings();

  // Null until the settings files were loaded.
  const ConfigStore* Config() const { return config_.get(); }
  // The override file's write-back, made now for an owner that reports the outcome. True when
  // there was nothing to write.
  bool WriteBackSettingsNow() { return !config_ || config_->WriteBackNow(); }
  const RunSettings& Settings() const { return settings_; }
  // For a front end that changes a setting for this run only (tavrine-cli's options).
  RunSettings& Settings() { return settings_; }

  // Empties the data that SELECT loaded and starts a new random sequence from the clock.
  void Reset();
  // Chooses and reads the distribution file, reads the spec file and verifies the one against
  // the other, as the window's SELECT does. Needs the settings files loaded.
  SelectResult Select(const FileChooser& chooser);
  // Draws from `seed` from now on, as if SELECT had drawn it from the clock.
  void Reseed(int32_t seed);

  const TypeDistribution& Distribution() const { return distribution_; }
  const VehicleSpecData& SpecData() const { return specData_; }
  const RunRandom& Random() const { return random_; }

  // The local time now, from the clock the run was given; none when the clock cannot tell it.
  std::optional<std::tm> Now() const { return clock_(); }

  // A build of the form `values`, its rows stamped with `timeStamp`. It refers to this session
  // and to `values`, which must outlive it. Needs the settings files loaded.
  BuildSession NewBuild(const FormValues& values, std::optional<std::tm> timeStamp);

 private:
  CommandContext Context() const { return {settings_, settingsFolder_, appendMessage_}; }

  std::string defaultsPath_;
  std::string settingsFolder_;
  ConfigStore::WriteBack writeBack_;
  LocalTimeSource clock_;
  MessageSink appendMessage_;
  std::unique_ptr<ConfigStore> config_;
  RunSettings settings_;
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  RunRandom random_;
};

}  // namespace tavrine
