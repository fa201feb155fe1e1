#include "commands/build_sql_command.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/class_draw.h"
#include "commands/command_messages.h"
#include "commands/limited_class_draw.h"
#include "commands/row_builder.h"
#include "commands/run_settings.h"
#include "commands/uid_register.h"
#include "commands/world_fit.h"
#include "config/line_writer.h"
#include "vehicles/sql_row_text.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

void WriteLines(LineWriter& writer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writer.WriteLine(line);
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

// A build whose vehicles cannot be placed leaves no file, as a cancelled one.
std::optional<int32_t> StopUnplaced(LineWriter& writer, const std::string& outputName,
                                    const MessageSink& append) {
  writer.Abandon();
  append(StoppedWritingSql(outputName));
  return std::nullopt;
}

// The class draw of the build: open throughout unless the rule can close classes, and then
// following its limits and spots. None, with the line that gives both figures, when the limits
// hold fewer vehicles than the form asks for.
std::optional<ClassDraw> ChooseClassDraw(const PlacementPlan* rule, const BuildSqlForm& form,
                                         const TypeDistribution& distribution,
                                         const VehicleSpecData& specData,
                                         const MessageSink& append) {
  if (rule == nullptr || !rule->LimitsDraws()) return ClassDraw(distribution);
  LimitedClassDraw limited(distribution, specData, rule->CountsAreLimits(), rule->TypeLimits(),
                           rule->Spots());
  const int64_t capacity = limited.Capacity();
  if (capacity >= 0 && capacity < form.vehicleCount) {
    append(TooManyForLimits(form.vehicleCount, capacity));
    return std::nullopt;
  }
  return ClassDraw(std::move(limited));
}

}  // namespace

namespace {

// Writes the whole file and flushes it to the disk, without putting it in place. The vehicles
// written; none, with its one message, when the file could not be written or the listener
// stopped the build.
std::optional<int32_t> WriteSqlFile(LineWriter& writer, const std::string& outputName,
                                    const CommandContext& context, const BuildSqlForm& formAsked,
                                    const TypeDistribution& distributionRead,
                                    VehicleSpecData& specData, RunRandom& random,
                                    const BuildSqlListener& listener) {
  const MessageSink& append = context.appendMessage;
  const FramingSettings& framing = context.settings.framing;
  WriteLines(writer, framing.opening);
  append(BlankLine());

  std::optional<TypeDistribution> toppedUp;
  const bool topUp =
      listener.positionRule != nullptr && listener.positionRule->Settings().countsTopUp;
  const std::optional<int32_t> vehicles =
      VehiclesBesideWorld(formAsked, topUp, distributionRead, toppedUp, append);
  if (listener.planned) listener.planned(vehicles.value_or(0));
  if (!vehicles) {
    writer.Abandon();
    return std::nullopt;
  }
  BuildSqlForm form = formAsked;
  form.vehicleCount = *vehicles;
  const TypeDistribution& distribution = toppedUp ? *toppedUp : distributionRead;
  UidRegister uids(form.objectUidDigits, form.vehicleCount, form.world, kRowInstanceId);
  if (!IdsClearOfWorld(form, append) || !EnoughUids(form, uids, append)) {
    return StopUnplaced(writer, outputName, append);
  }

  // The damage range first: the row builder's damage lists are drawn within it.
  specData.SetDamageRange(ScaleFraction(form.damageMinimum, form.scaleValuesMax),
                          ScaleFraction(form.damageMaximum, form.scaleValuesMax));
  if (listener.positionRule != nullptr &&
      !listener.positionRule->Prepare(form.mapRange, form.vehicleCount, distribution, specData,
                                      append)) {
    return StopUnplaced(writer, outputName, append);
  }
  std::optional<ClassDraw> classDraw =
      ChooseClassDraw(listener.positionRule, form, distribution, specData, append);
  if (!classDraw) return StopUnplaced(writer, outputName, append);
  RowBuilder rows(form, distribution, std::move(*classDraw), specData, random, append,
                  listener.positionRule, uids);

  ProgressGate progress(listener, form.vehicleCount);
  bool goOn = progress.GoOn(0);
  // Once the file cannot take more (a full disk), more rows would only cost time and lines.
  for (int32_t r = 0; goOn && r < form.vehicleCount && !writer.Failed(); ++r) {
    const std::string& row = rows.Row(r);
    if (rows.Unplaced()) {
      append(rows.NoPlaceMessage());
      return StopUnplaced(writer, outputName, append);
    }
    writer.WriteLine(row);
    if (NewStatementAfter(form, r)) WriteLines(writer, framing.statement);
    rows.ReportRow();
    if (listener.placed) listener.placed(rows.Placed());
    goOn = progress.GoOnAfterRow(int64_t{r} + 1);
  }
  if (!goOn) {
    writer.Abandon();
    append(CancelledWritingSql(outputName));
    return std::nullopt;
  }

  WriteLines(writer, framing.closing);
  if (!writer.Finish()) {
    ReportSqlFileNotWritten(outputName, writer.FailureReason(), append);
    return std::nullopt;
  }
  return form.vehicleCount;
}

}  // namespace

std::string OutputFilePath(const std::string& folder, const std::string& outputFileName) {
  return folder + outputFileName + ".sql";
}

void ReportSqlFileNotWritten(const std::string& outputName, const std::string& reason,
                             const MessageSink& appendMessage) {
  appendMessage(ErrorWritingSql(outputName, reason));
}

bool RunBuildSql(const CommandContext& context, const BuildSqlForm& form,
                 const TypeDistribution& distribution, VehicleSpecData& specData, RunRandom& random,
                 const BuildSqlListener& listener) {
  const std::string outputPath = OutputFilePath(context.settingsFolder, form.outputFileName);
  LineWriter writer(outputPath);
  const std::optional<int32_t> written =
      WriteSqlFile(writer, outputPath, context, form, distribution, specData, random, listener);
  if (!written) return false;
  if (!writer.Close()) {
    ReportSqlFileNotWritten(outputPath, writer.FailureReason(), context.appendMessage);
    return false;
  }
  context.appendMessage(Spawned(*written));
  return true;
}

bool RunBuildSqlInto(LineWriter& writer, const std::string& outputName,
                     const CommandContext& context, const BuildSqlForm& form,
                     const TypeDistribution& distribution, VehicleSpecData& specData,
                     RunRandom& random, const BuildSqlListener& listener) {
  const std::optional<int32_t> written =
      WriteSqlFile(writer, outputName, context, form, distribution, specData, random, listener);
  if (!written) return false;
  context.appendMessage(Spawned(*written));
  return true;
}

}  // namespace tavrine
