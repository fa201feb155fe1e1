#include "commands/select_command.h"

#include <cstddef>
#include <string>

#include "commands/command_messages.h"
#include "commands/run_settings.h"
#include "config/run_random.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

// Every distribution class must be described in the spec data. Only the first missing class is
// named: the operator fixes one file and selects again.
bool VerifyDistribution(const CommandContext& context, const TypeDistribution& distribution,
                        const VehicleSpecData& specData) {
  const std::size_t count = static_cast<std::size_t>(distribution.entryCount);
  for (std::size_t i = 0; i < count && i < distribution.entries.size(); ++i) {
    const std::string& className = distribution.entries[i].className;
    if (specData.FindVehicleIndex(className) == -1) {
      context.appendMessage(VerificationCannotFind(className));
      return false;
    }
  }
  return true;
}

}  // namespace

SelectResult RunSelect(const CommandContext& context, const FileChooser& chooseInputFile,
                       TypeDistribution& distribution, VehicleSpecData& specData, RunRandom& random,
                       const LocalTimeSource& clock) {
  const MessageSink& append = context.appendMessage;
  SelectResult result;

  const std::string chosenPath = chooseInputFile("sqf", "");
  if (chosenPath.empty()) {
    append(AbortReadingDistribution());
    return result;
  }

  if (!distribution.ReadFile(chosenPath)) {
    append(ErrorReadingDistribution());
    append(DistributionReaderReports(distribution.errorText));
    return result;
  }
  append(DistributionRead(distribution.entryCount));
  result.chosenPath = chosenPath;

  // Plain concatenation: the setting names a file beside the defaults file.
  const std::string specFilePath = context.settingsFolder + context.settings.vehicleSpecFile;
  result.specFilePath = specFilePath;
  // Every read of the spec data starts a new sequence, as its reset does.
  random.Reseed(SeedFromLocalTime(clock()));
  if (!specData.ReadFile(specFilePath)) {
    append(ErrorReadingSpec());
    append(SpecReaderReports(specData.ErrorText()));
    return result;
  }
  append(BlankLine());
  append(CompletedLoadingSpec());
  append(SpecRead(static_cast<int64_t>(specData.Vehicles().size()),
                  static_cast<int64_t>(specData.Types().size())));

  if (!VerifyDistribution(context, distribution, specData)) {
    append(VerificationAborting());
    return result;
  }
  append(BlankLine());
  append(CompletedVerifying());
  result.completed = true;
  random.StartCommandsFromSeed();
  return result;
}

}  // namespace tavrine
