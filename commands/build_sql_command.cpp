#include "commands/build_sql_command.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "commands/command_messages.h"
#include "config/config_store.h"
#include "config/line_writer.h"
#include "config/random_source.h"
#include "config/single_precision.h"
#include "config/text_conversion.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

using namespace CommandMessage;

// The opening or closing lines: as many as the count key says, each from its numbered key; a
// missing numbered key gives an empty line.
void WriteFramingLines(LineWriter& writer, const ConfigStore& config, std::string_view countKey,
                       std::string_view lineKeyPrefix) {
  const int32_t lineCount = config.GetInt(countKey, -999909);
  // Counted in 64 bits so that a count of 2147483647 ends without overflow.
  for (int64_t line = 1; line <= lineCount; ++line) {
    writer.WriteLine(config.GetText(std::string(lineKeyPrefix) + IntToText(line)));
  }
}

// A slider value as a fraction of the scale. A scale whose upper end is 0 has no fractions to
// give: it yields 0 rather than an infinite value.
float ScaleFraction(int32_t value, int32_t scaleValuesMax) {
  if (scaleValuesMax == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(value) / static_cast<double>(scaleValuesMax));
}

struct FuelRange {
  float low = 0.0f;
  float high = 0.0f;
};

// The fuel column with its trailing separator. Bikes never carry fuel; the random draw is made
// only for vehicles that can. A mode that no radio button stands for draws, as random fuel is
// the form's own choice for unknown modes.
std::string FuelText(const BuildSqlForm& form, const FuelRange& fuel, bool isNotBike,
                     int32_t& commandRandomState) {
  if (!isNotBike || form.fuelMode == kFuelNone) return "0.0, ";
  if (form.fuelMode == kFuelFull) return "1.0, ";
  const float u = RandomSource::Shared().Next(commandRandomState);
  return RealToText(ValueBetween(fuel.low, fuel.high, u), 5) + ", ";
}

// Asks the listener "go on?" every so many rows; without a listener it always goes on.
class ProgressGate {
 public:
  ProgressGate(const BuildSqlListener& listener, int64_t rowsTotal)
      : listener_(listener),
        rowsTotal_(rowsTotal),
        interval_(std::max(listener.progressInterval, int32_t{1})),
        rowsUntilAsked_(interval_) {}

  bool GoOn(int64_t rowsWritten) const {
    return !listener_.progress || listener_.progress(rowsWritten, rowsTotal_);
  }
  // After each row: asks when the interval is up or the last row is written.
  bool GoOnAfterRow(int64_t rowsWritten) {
    if (--rowsUntilAsked_ > 0 && rowsWritten < rowsTotal_) return true;
    rowsUntilAsked_ = interval_;
    return GoOn(rowsWritten);
  }

 private:
  const BuildSqlListener& listener_;
  int64_t rowsTotal_;
  int32_t interval_;
  int32_t rowsUntilAsked_;
};

}  // namespace

bool RunBuildSql(const CommandContext& context, const BuildSqlForm& form,
                 const TypeDistribution& distribution, VehicleSpecData& specData,
                 int32_t& commandRandomState, const BuildSqlListener& listener) {
  return RunBuildSqlInto(context.moduleDirectory + form.outputFileName + ".sql", context, form,
                         distribution, specData, commandRandomState, listener);
}

bool RunBuildSqlInto(const std::string& outputPath, const CommandContext& context,
                     const BuildSqlForm& form, const TypeDistribution& distribution,
                     VehicleSpecData& specData, int32_t& commandRandomState,
                     const BuildSqlListener& listener) {
  const MessageSink& append = context.appendMessage;
  LineWriter writer(outputPath);

  WriteFramingLines(writer, context.config, "SQL_FILE_START_LINES", "SQL_START_LINE_");

  const std::string timeStamp = MakeTimeStamp();
  const FuelRange fuel{ScaleFraction(form.fuelMinimum, form.scaleValuesMax),
                       ScaleFraction(form.fuelMaximum, form.scaleValuesMax)};
  specData.SetDamageRange(ScaleFraction(form.damageMinimum, form.scaleValuesMax),
                          ScaleFraction(form.damageMaximum, form.scaleValuesMax));
  append(std::string(kBlankLine));

  RandomSource& random = RandomSource::Shared();
  ProgressGate progress(listener, form.vehicleCount);
  bool goOn = progress.GoOn(0);
  std::string row;
  for (int32_t r = 0; goOn && r < form.vehicleCount; ++r) {
    row.clear();
    // Widened before the sum: a high starting ID must not wrap around.
    const int64_t objectId = static_cast<int64_t>(form.startingObjectId) + r;
    row += "\t(";
    row += IntToText(objectId);
    row += ", ";
    row += MakeObjectUid(form.objectUidDigits, commandRandomState);
    row += ", 11, ";

    const float classDraw = random.Next(commandRandomState);
    const std::size_t classIndex = distribution.EntryForDraw(classDraw);
    const std::string& className = distribution.entries[classIndex].className;
    row += '\'';
    row += DoubleSingleQuotes(className);
    row += "', ";
    row += timeStamp;
    row += timeStamp;
    row += "0, ";

    VehiclePlacement drawn = DrawPlacement(form.mapRange, commandRandomState);
    const std::string placement = PlacementText(drawn);
    row += placement;
    row += "'[]', ";

    const int32_t typeIndex = specData.FindVehicleTypeIndex(className);
    if (form.damageMode == kDamageNone) {
      row += "'[]', ";
    } else if (typeIndex == -1) {
      append(std::string(kCannotFindType) + className + std::string(kZeroDamage));
      row += "'[]', ";
    } else {
      row += specData.MakeDamageList(typeIndex);
    }

    if (typeIndex == -1) {
      append(std::string(kCannotFindType) + className + std::string(kZeroFuel));
      row += "0.0, ";
    } else {
      row += FuelText(form, fuel, specData.IsNotBikeType(typeIndex), commandRandomState);
    }

    row += "0.00000)";
    row += (r + 1 < form.vehicleCount) ? ',' : ';';
    writer.WriteLine(row);
    append(std::string(kSpawning) + className + std::string(kSpawningAt) + placement);
    if (listener.placed) {
      drawn.typeIndex = typeIndex;
      drawn.classIndex = static_cast<int32_t>(classIndex);
      drawn.objectId = objectId;
      listener.placed(drawn);
    }
    goOn = progress.GoOnAfterRow(int64_t{r} + 1);
  }
  if (!goOn) {
    writer.Abandon();
    append(std::string(kCancelledWritingSql) + outputPath + std::string(kNothingWritten));
    return false;
  }

  WriteFramingLines(writer, context.config, "SQL_FILE_STOP_LINES", "SQL_STOP_LINE_");

  if (!writer.Close()) {
    append(std::string(kErrorWritingSql) + outputPath + std::string(kNothingWritten));
    return false;
  }
  append(std::string(kSpawned) + IntToText(form.vehicleCount) + std::string(kVehiclesSpawned));
  return true;
}
