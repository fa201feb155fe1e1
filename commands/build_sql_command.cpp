#include "commands/build_sql_command.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_messages.h"
#include "commands/limited_class_draw.h"
#include "config/config_store.h"
#include "config/line_writer.h"
#include "config/random_source.h"
#include "config/single_precision.h"
#include "config/text_conversion.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/sql_row_text.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

// Lines of the settings that the file carries as they stand: as many as the count key says,
// each from its numbered key; a missing numbered key gives an empty line, a count of 0 or less
// (or none) no lines. The settings check holds the counts to a few.
std::vector<std::string> SettingsLines(const ConfigStore& config, std::string_view countKey,
                                       std::string_view lineKeyPrefix) {
  std::vector<std::string> lines;
  const int32_t lineCount = config.GetInt(countKey, kMissingWholeNumber);
  // Counted in 64 bits so that a count of 2147483647 ends without overflow.
  for (int64_t line = 1; line <= lineCount; ++line) {
    lines.push_back(config.GetText(std::string(lineKeyPrefix) + IntToText(line)));
  }
  return lines;
}

// The lines around the rows, looked up once for the whole build: the opening lines, the lines
// that open every statement after the first (none while every row goes into one statement), and
// the closing lines.
struct FramingLines {
  std::vector<std::string> opening;
  std::vector<std::string> statement;
  std::vector<std::string> closing;
};

FramingLines ReadFramingLines(const ConfigStore& config, const BuildSqlForm& form) {
  FramingLines framing;
  framing.opening = SettingsLines(config, "SQL_FILE_START_LINES", "SQL_START_LINE_");
  if (form.rowsPerStatement > 0) {
    framing.statement = SettingsLines(config, "SQL_STATEMENT_LINES", "SQL_STATEMENT_LINE_");
  }
  framing.closing = SettingsLines(config, "SQL_FILE_STOP_LINES", "SQL_STOP_LINE_");
  return framing;
}

void WriteLines(LineWriter& writer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writer.WriteLine(line);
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

// The fuel column. Bikes never carry fuel; the random draw is made only for vehicles that can. A
// mode that no radio button stands for draws, as random fuel is the form's own choice for
// unknown modes.
std::string_view FuelText(std::string& drawn, const BuildSqlForm& form, const FuelRange& fuel,
                          bool isNotBike, int32_t& commandRandomState) {
  if (!isNotBike || form.fuelMode == kFuelNone) return kNoFuelText;
  if (form.fuelMode == kFuelFull) return kFullFuelText;
  const float u = RandomSource::Shared().Next(commandRandomState);
  drawn.clear();
  AppendFuelFraction(drawn, ValueBetween(fuel.low, fuel.high, u));
  return drawn;
}

// What a row needs of a distribution entry's class, looked up once per build rather than once
// per row, and kept in one cache line: with ten thousand entries each row then touches one
// line of this table instead of the entry, the spec data's index and the TYPE.
struct alignas(64) RowClass {
  std::string quotedName;      // single quotes doubled, as the row writes it
  std::string_view otherName;  // the name as the messages write it, when it holds a quote
  int32_t typeIndex = -1;
  bool isNotBike = true;

  // A name without quotes is its own quoted text: the message reads it from the same line.
  std::string_view Name() const { return otherName.empty() ? quotedName : otherName; }
};

std::vector<RowClass> ResolveClasses(const TypeDistribution& distribution,
                                     const VehicleSpecData& specData) {
  std::vector<RowClass> classes;
  classes.reserve(distribution.entries.size());
  for (const DistributionEntry& entry : distribution.entries) {
    RowClass& rowClass = classes.emplace_back();
    rowClass.quotedName = DoubleSingleQuotes(entry.className);
    if (rowClass.quotedName != entry.className) rowClass.otherName = entry.className;
    rowClass.typeIndex = specData.FindVehicleTypeIndex(entry.className);
    rowClass.isNotBike = rowClass.typeIndex == -1 || specData.IsNotBikeType(rowClass.typeIndex);
  }
  return classes;
}

// Whether row r ends its statement and more rows follow it: the statement lines then open the
// next statement. The last row ends the last statement, so that none is ever empty.
bool NewStatementAfter(const BuildSqlForm& form, int32_t r) {
  const int64_t rowsSoFar = int64_t{r} + 1;
  return form.rowsPerStatement > 0 && rowsSoFar < form.vehicleCount &&
         rowsSoFar % form.rowsPerStatement == 0;
}

// Builds the rows of one run into one reused text, and the message of each row beside it.
class RowBuilder {
 public:
  RowBuilder(const BuildSqlForm& form, const TypeDistribution& distribution,
             VehicleSpecData& specData, int32_t& commandRandomState, const MessageSink& append,
             PlacementPlan* rule)
      : form_(form),
        drawTable_(distribution),
        classes_(ResolveClasses(distribution, specData)),
        specData_(specData),
        state_(commandRandomState),
        append_(append),
        timeStamp_(MakeTimeStamp()),
        fuelRange_{ScaleFraction(form.fuelMinimum, form.scaleValuesMax),
                   ScaleFraction(form.fuelMaximum, form.scaleValuesMax)},
        rule_(rule) {}

  // Row r, in the order of draws that fixes the output: object UID digits, class, placement,
  // damage list (spec data's seed), fuel.
  const std::string& Row(int32_t r) {
    // Widened before the sum: a high starting ID must not wrap around.
    const int64_t objectId = static_cast<int64_t>(form_.startingObjectId) + r;
    objectUid_.clear();
    AppendObjectUid(objectUid_, form_.objectUidDigits, state_);
    if (limited_ && !limited_->AnyOpen()) {
      noClassLeft_ = true;
      rowIndex_ = r;
      return row_;
    }
    const float classDraw = RandomSource::Shared().Next(state_);
    const std::size_t classIndex =
        limited_ ? limited_->EntryForDraw(classDraw) : drawTable_.EntryForDraw(classDraw);
    const RowClass& rowClass = classes_[classIndex];
    // Reading the class's line now lets the processor fetch it from memory while the placement
    // is drawn and written; in a large distribution it is rarely in the cache.
    const int32_t typeIndex = rowClass.typeIndex;
    placement_.clear();
    if (limited_ && rule_->Spots().OnSpots(typeIndex)) {
      PlaceOnSpot(typeIndex);
    } else {
      if (rule_ != nullptr) {
        drawRange_ = rule_->DrawRangeFor(typeIndex, form_.mapRange);
        placed_ = DrawPlacement(drawRange_, state_);
        PlaceByRule(typeIndex);
      } else {
        placed_ = DrawPlacement(form_.mapRange, state_);
        AppendPlacementText(placement_, placed_);
      }
    }
    if (limited_) limited_->Took(classIndex);
    placed_.typeIndex = typeIndex;
    placed_.classIndex = static_cast<int32_t>(classIndex);
    placed_.objectId = objectId;

    std::string_view damage = kEmptyListColumn;
    if (form_.damageMode != kDamageNone && typeIndex == -1) {
      MakeZeroDamage(message_, rowClass.Name());
      append_(message_);
    } else if (form_.damageMode != kDamageNone) {
      damage_.clear();
      specData_.AppendDamageList(damage_, typeIndex);
      damage = damage_;
    }
    std::string_view fuel = kNoFuelText;
    if (typeIndex == -1) {
      MakeZeroFuel(message_, rowClass.Name());
      append_(message_);
    } else {
      fuel = FuelText(fuel_, form_, fuelRange_, rowClass.isNotBike, state_);
    }
    const bool endsStatement = r + 1 == form_.vehicleCount || NewStatementAfter(form_, r);
    WriteVehicleRow(row_, {objectId, objectUid_, rowClass.quotedName, timeStamp_, placement_,
                           damage, fuel, endsStatement});
    rowClass_ = &rowClass;
    return row_;
  }

  // Where the row built last put its vehicle.
  const VehiclePlacement& Placed() const { return placed_; }
  // Draws the classes among those still open from now on.
  void LimitDraws(std::unique_ptr<LimitedClassDraw> limited) { limited_ = std::move(limited); }
  // True when the row built last found no place that the rule allows, or no class left to draw:
  // it must not be written.
  bool Unplaced() const { return unplaced_ || noClassLeft_; }
  // Why that row's vehicle found no place.
  Message NoPlaceMessage() const {
    if (noClassLeft_) return NoClassLeft(int64_t{rowIndex_} + 1, form_.vehicleCount);
    return rule_->NoPlaceMessage(rowClass_->Name(), rowClass_->typeIndex);
  }

  // The line of the row built last.
  void ReportRow() {
    MakeSpawning(message_, rowClass_->Name(), placement_);
    append_(message_);
  }

 private:
  // Draws the position again, from the same stream, while the rule refuses it as the row writes
  // it, until the vehicle's tries are used up. Leaves the placement text of the last draw.
  void PlaceByRule(int32_t typeIndex) {
    const int64_t tries = rule_->TriesFor(typeIndex);
    for (int64_t tried = 1;; ++tried) {
      if (rule_->MayPlace(placed_.x, placed_.y, typeIndex)) {
        placement_.clear();
        AppendPlacementText(placement_, placed_);
        const WrittenPosition written = PositionInPlacementText(placement_);
        if (rule_->Place(written.x, written.y, typeIndex)) return;
      }
      if (tried >= tries) {
        unplaced_ = true;
        return;
      }
      DrawPosition(drawRange_, state_, placed_);
    }
  }

  // The vehicle stands exactly on a free spot of its TYPE, chosen by one draw, facing the spot's
  // direction or one more draw's. The spot is then taken for every TYPE it names.
  void PlaceOnSpot(int32_t typeIndex) {
    const SpawnSpot& spot = rule_->Spots().Take(typeIndex, RandomSource::Shared().Next(state_));
    placed_ = VehiclePlacement{};
    placed_.direction = spot.direction >= 0 ? spot.direction : DrawDirection(state_);
    placed_.x = spot.x;
    placed_.y = spot.y;
    AppendPlacementText(placement_, placed_);
    limited_->SpotTaken(spot);
  }

  const BuildSqlForm& form_;
  const DrawTable drawTable_;
  const std::vector<RowClass> classes_;
  VehicleSpecData& specData_;
  int32_t& state_;
  const MessageSink& append_;
  const std::string timeStamp_;
  const FuelRange fuelRange_;
  // Reused from row to row: the row and the columns that are made before it.
  std::string row_;
  std::string objectUid_;
  std::string damage_;
  std::string fuel_;
  // Made anew for every row in the same text, so that a row's line costs no allocation.
  Message message_;
  const RowClass* rowClass_ = nullptr;
  std::string placement_;
  VehiclePlacement placed_;
  PlacementPlan* rule_;
  MapRange drawRange_;
  std::unique_ptr<LimitedClassDraw> limited_;
  bool unplaced_ = false;
  bool noClassLeft_ = false;
  int32_t rowIndex_ = 0;
};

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
bool StopUnplaced(LineWriter& writer, const std::string& outputName, const MessageSink& append) {
  writer.Abandon();
  append(StoppedWritingSql(outputName));
  return false;
}

// Hands the row builder a class draw that follows the rule's limits and spots. False, with the
// line that gives both figures, when the limits hold fewer vehicles than the form asks for.
bool LimitDraws(RowBuilder& rows, const PlacementPlan& rule, const BuildSqlForm& form,
                const TypeDistribution& distribution, const VehicleSpecData& specData,
                const MessageSink& append) {
  auto limited = std::make_unique<LimitedClassDraw>(distribution, specData, rule.CountsAreLimits(),
                                                    rule.TypeLimits(), rule.Spots());
  const int64_t capacity = limited->Capacity();
  if (capacity >= 0 && capacity < form.vehicleCount) {
    append(TooManyForLimits(form.vehicleCount, capacity));
    return false;
  }
  rows.LimitDraws(std::move(limited));
  return true;
}

}  // namespace

namespace {

// Writes the whole file and flushes it to the disk, without putting it in place. False, with
// its one message, when the file could not be written or the listener stopped the build.
bool WriteSqlFile(LineWriter& writer, const std::string& outputName, const CommandContext& context,
                  const BuildSqlForm& form, const TypeDistribution& distribution,
                  VehicleSpecData& specData, int32_t& commandRandomState,
                  const BuildSqlListener& listener) {
  const MessageSink& append = context.appendMessage;
  const FramingLines framing = ReadFramingLines(context.config, form);
  WriteLines(writer, framing.opening);

  // The damage range first: the row builder's damage lists are drawn within it.
  specData.SetDamageRange(ScaleFraction(form.damageMinimum, form.scaleValuesMax),
                          ScaleFraction(form.damageMaximum, form.scaleValuesMax));
  RowBuilder rows(form, distribution, specData, commandRandomState, append, listener.positionRule);
  append(BlankLine());
  if (listener.positionRule != nullptr &&
      !listener.positionRule->Prepare(form.mapRange, form.vehicleCount, distribution, specData,
                                      append)) {
    return StopUnplaced(writer, outputName, append);
  }
  if (listener.positionRule != nullptr && listener.positionRule->LimitsDraws() &&
      !LimitDraws(rows, *listener.positionRule, form, distribution, specData, append)) {
    return StopUnplaced(writer, outputName, append);
  }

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
    return false;
  }

  WriteLines(writer, framing.closing);
  if (!writer.Finish()) {
    ReportSqlFileNotWritten(outputName, append);
    return false;
  }
  return true;
}

void ReportSpawned(const BuildSqlForm& form, const MessageSink& append) {
  append(Spawned(form.vehicleCount));
}

}  // namespace

std::string OutputFilePath(const std::string& folder, const std::string& outputFileName) {
  return folder + outputFileName + ".sql";
}

void ReportSqlFileNotWritten(const std::string& outputName, const MessageSink& appendMessage) {
  appendMessage(ErrorWritingSql(outputName));
}

bool RunBuildSql(const CommandContext& context, const BuildSqlForm& form,
                 const TypeDistribution& distribution, VehicleSpecData& specData,
                 int32_t& commandRandomState, const BuildSqlListener& listener) {
  const std::string outputPath = OutputFilePath(context.settingsFolder, form.outputFileName);
  LineWriter writer(outputPath);
  if (!WriteSqlFile(writer, outputPath, context, form, distribution, specData, commandRandomState,
                    listener)) {
    return false;
  }
  if (!writer.Close()) {
    ReportSqlFileNotWritten(outputPath, context.appendMessage);
    return false;
  }
  ReportSpawned(form, context.appendMessage);
  return true;
}

bool RunBuildSqlInto(LineWriter& writer, const std::string& outputName,
                     const CommandContext& context, const BuildSqlForm& form,
                     const TypeDistribution& distribution, VehicleSpecData& specData,
                     int32_t& commandRandomState, const BuildSqlListener& listener) {
  if (!WriteSqlFile(writer, outputName, context, form, distribution, specData, commandRandomState,
                    listener)) {
    return false;
  }
  ReportSpawned(form, context.appendMessage);
  return true;
}

}  // namespace tavrine
