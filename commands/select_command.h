#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "commands/command_context.h"
#include "config/local_clock.h"

namespace tavrine {

class RunRandom;
class TypeDistribution;
class VehicleSpecData;

// Asks the operator for a file with this extension; empty text when the operator cancels.
using FileChooser =
    std::function<std::string(const std::string& extension, const std::string& startPath)>;

struct SelectResult {
  // The chosen distribution file, once it was read successfully: the path box shows it.
  std::optional<std::string> chosenPath;
  // The spec file path, once it was formed.
  std::optional<std::string> specFilePath;
  // Every step succeeded: the form moves on to the vehicle count.
  bool completed = false;
};

// Chooses and reads the distribution file, reads the spec file that the settings name and
// verifies every distribution class against it, reporting each step. The spec file's read
// reseeds `random` from the local time that `clock` gives then, whatever its outcome; a
// completed SELECT hands the seed on as the command state.
SelectResult RunSelect(const CommandContext& context, const FileChooser& chooseInputFile,
                       TypeDistribution& distribution, VehicleSpecData& specData, RunRandom& random,
                       const LocalTimeSource& clock);

}  // namespace tavrine
