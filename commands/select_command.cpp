#include "commands/select_command.h"

#include <cstddef>
#include <string>

#include "commands/command_messages.h"
#include "config/config_store.h"
#include "config/text_conversion.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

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
      context.appendMessage(std::string(kVerificationCannotFind) + className +
                            std::string(kInVehicleSpecData));
      return false;
    }
  }
  return true;
}

}  // namespace

SelectResult RunSelect(const CommandContext& context, const FileChooser& chooseInputFile,
                       TypeDistribution& distribution, VehicleSpecData& specData) {
  const MessageSink& append = context.appendMessage;
  SelectResult result;

  const std::string chosenPath = chooseInputFile("sqf", "");
  if (chosenPath.empty()) {
    append(std::string(kAbortReadingDistribution));
    return result;
  }

  if (!distribution.ReadFile(chosenPath)) {
    append(std::string(kErrorReadingDistribution));
    append(std::string(kReaderReports) + distribution.errorText);
    return result;
  }
  append(std::string(kSuccessReading) + IntToText(distribution.entryCount) +
         std::string(kDistributionLinesRead));
  result.chosenPath = chosenPath;

  // Plain concatenation: the setting names a file beside the defaults file.
  const std::string specFilePath =
      context.settingsFolder + context.config.GetText("VEHICLE_SPEC_FILE");
  result.specFilePath = specFilePath;
  if (!specData.ReadFile(specFilePath)) {
    append(std::string(kErrorReadingSpec));
    append(std::string(kSpecReaderReports) + specData.ErrorText());
    return result;
  }
  append(std::string(kBlankLine));
  append(std::string(kCompletedLoadingSpec));
  append(std::string(kSuccessReading) +
         IntToText(static_cast<int64_t>(specData.Vehicles().size())) + std::string(kVehiclesOf) +
         IntToText(static_cast<int64_t>(specData.Types().size())) + std::string(kTypesRead));

  if (!VerifyDistribution(context, distribution, specData)) {
    append(std::string(kVerificationAborting));
    return result;
  }
  append(std::string(kBlankLine));
  append(std::string(kCompletedVerifying));
  result.completed = true;
  result.commandRandomState = specData.Seed();
  return result;
}
