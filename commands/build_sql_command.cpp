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
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace {

using namespace CommandMessage;

// The opening, statement or closing lines: as many as the count key says, each from its numbered
// key; a missing numbered key gives an empty line.
void WriteFramingLines(LineWriter& writer, const ConfigStore& config, std::string_view countKey,
                       std::string_view lineKeyPrefix) {
  const int32_t lineCount = config.GetInt(countKey, kMissingWholeNumber);
  // Counted in 64 bits so that a count of 2147483647 ends without overflow.
  for (int64_t line = 1; line <= lineCount; ++line) {
    writer.WriteLine(config.GetText(std::string(lineKeyPrefix) + IntToText(line)));
  }
}

// The lines that open every statement after the first, looked up once for the whole build rather
// than at every statement. The settings check holds their count to a few.
std::vector<std::string> StatementLines(const ConfigStore& config, const BuildSqlForm& form) {
  std::vector<std::string> lines;
  if (form.rowsPerStatement <= 0) return lines;
  const int32_t lineCount = config.GetInt("SQL_STATEMENT_LINES", kMissingWholeNumber);
  for (int32_t line = 1; line <= lineCount; ++line) {
    lines.push_back(config.GetText("SQL_STATEMENT_LINE_" + IntToText(line)));
  }
  return lines;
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
void AppendFuelText(std::string& row, const BuildSqlForm& form, const FuelRange& fuel,
                    bool isNotBike, int32_t& commandRandomState) {
  if (!isNotBike || form.fuelMode == kFuelNone) {
    row += "0.0, ";
  } else if (form.fuelMode == kFuelFull) {
    row += "1.0, ";
  } else {
    const float u = RandomSource::Shared().Next(commandRandomState);
    AppendRealText(row, ValueBetween(fuel.low, fuel.high, u), 5);
    row += ", ";
  }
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
             PositionRule* rule)
      : form_(form),
        drawTable_(distribution),
        classes_(ResolveClasses(distribution, specData)),
        specData_(specData),
        state_(commandRandomState),
        append_(append),
        timeStamp_(MakeTimeStamp()),
        fuel_{ScaleFraction(form.fuelMinimum, form.scaleValuesMax),
              ScaleFraction(form.fuelMaximum, form.scaleValuesMax)},
        rule_(rule) {}

  // Row r, in the order of draws that fixes the output: object UID digits, class, placement,
  // damage list (spec data's seed), fuel.
  const std::string& Row(int32_t r) {
    row_.clear();
    row_ += "\t(";
    // Widened before the sum: a high starting ID must not wrap around.
    const int64_t objectId = static_cast<int64_t>(form_.startingObjectId) + r;
    AppendIntText(row_, objectId);
    row_ += ", ";
    AppendObjectUid(row_, form_.objectUidDigits, state_);
    row_ += ", 11, '";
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
    if (limited_ && rule_->FreeSpots(typeIndex) >= 0) {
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
    row_ += rowClass.quotedName;
    row_ += "', ";
    row_ += timeStamp_;
    row_ += timeStamp_;
    row_ += "0, ";
    row_ += placement_;
    row_ += "'[]', ";

    if (form_.damageMode == kDamageNone) {
      row_ += "'[]', ";
    } else if (typeIndex == -1) {
      Report(kCannotFindType, rowClass.Name(), kZeroDamage);
      row_ += "'[]', ";
    } else {
      specData_.AppendDamageList(row_, typeIndex);
    }
    if (typeIndex == -1) {
      Report(kCannotFindType, rowClass.Name(), kZeroFuel);
      row_ += "0.0, ";
    } else {
      AppendFuelText(row_, form_, fuel_, rowClass.isNotBike, state_);
    }
    row_ += "0.00000)";
    const bool lastOfStatement = r + 1 == form_.vehicleCount || NewStatementAfter(form_, r);
    row_ += lastOfStatement ? ';' : ',';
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
  std::string NoPlaceText() const {
    if (noClassLeft_) {
      return std::string(kNoClassLeft) + IntToText(int64_t{rowIndex_} + 1) + std::string(kOf) +
             IntToText(form_.vehicleCount) + std::string(kEveryClassClosed);
    }
    return rule_->NoPlaceText(rowClass_->Name(), rowClass_->typeIndex);
  }

  // "    Spawning <class> at <placement>" of the row built last.
  void ReportRow() {
    message_.assign(kSpawning);
    message_ += rowClass_->Name();
    message_ += kSpawningAt;
    message_ += placement_;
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
    const SpawnSpot& spot = rule_->TakeSpot(typeIndex, RandomSource::Shared().Next(state_));
    placed_ = VehiclePlacement{};
    placed_.direction = spot.direction >= 0 ? spot.direction : DrawDirection(state_);
    placed_.x = spot.x;
    placed_.y = spot.y;
    AppendPlacementText(placement_, placed_);
    for (const int32_t type : spot.types) limited_->SetFreeSpots(type, rule_->FreeSpots(type));
  }

  void Report(std::string_view before, std::string_view name, std::string_view after) {
    message_.assign(before);
    message_ += name;
    message_ += after;
    append_(message_);
  }

  const BuildSqlForm& form_;
  const DrawTable drawTable_;
  const std::vector<RowClass> classes_;
  VehicleSpecData& specData_;
  int32_t& state_;
  const MessageSink& append_;
  const std::string timeStamp_;
  const FuelRange fuel_;
  std::string row_;
  std::string message_;
  const RowClass* rowClass_ = nullptr;
  std::string placement_;
  VehiclePlacement placed_;
  PositionRule* rule_;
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
  append(std::string(kStoppedWritingSql) + outputName + std::string(kNothingWritten));
  return false;
}

// Hands the row builder a class draw that follows the rule's limits and spots. False, with the
// line that gives both figures, when the limits hold fewer vehicles than the form asks for.
bool LimitDraws(RowBuilder& rows, const PositionRule& rule, const BuildSqlForm& form,
                const TypeDistribution& distribution, const VehicleSpecData& specData,
                const MessageSink& append) {
  std::vector<int64_t> typeSpots;
  for (std::size_t type = 0; type < specData.Types().size(); ++type) {
    typeSpots.push_back(rule.FreeSpots(static_cast<int32_t>(type)));
  }
  auto limited = std::make_unique<LimitedClassDraw>(distribution, specData, rule.CountsAreLimits(),
                                                    rule.TypeLimits(), std::move(typeSpots));
  const int64_t capacity = limited->Capacity(rule.FreeSpotsInAll());
  if (capacity >= 0 && capacity < form.vehicleCount) {
    append(std::string(kTooManyForLimits) + IntToText(form.vehicleCount) +
           std::string(kLimitsAllowAtMost) + IntToText(capacity) + std::string(kEnd));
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
  WriteFramingLines(writer, context.config, "SQL_FILE_START_LINES", "SQL_START_LINE_");

  // The damage range first: the row builder's damage lists are drawn within it.
  specData.SetDamageRange(ScaleFraction(form.damageMinimum, form.scaleValuesMax),
                          ScaleFraction(form.damageMaximum, form.scaleValuesMax));
  RowBuilder rows(form, distribution, specData, commandRandomState, append, listener.positionRule);
  append(std::string(kBlankLine));
  if (listener.positionRule != nullptr &&
      !listener.positionRule->Prepare(form.mapRange, form.vehicleCount, distribution, specData,
                                      append)) {
    return StopUnplaced(writer, outputName, append);
  }
  if (listener.positionRule != nullptr && listener.positionRule->LimitsDraws() &&
      !LimitDraws(rows, *listener.positionRule, form, distribution, specData, append)) {
    return StopUnplaced(writer, outputName, append);
  }

  const std::vector<std::string> statementLines = StatementLines(context.config, form);
  ProgressGate progress(listener, form.vehicleCount);
  bool goOn = progress.GoOn(0);
  // Once the file cannot take more (a full disk), more rows would only cost time and lines.
  for (int32_t r = 0; goOn && r < form.vehicleCount && !writer.Failed(); ++r) {
    const std::string& row = rows.Row(r);
    if (rows.Unplaced()) {
      append(rows.NoPlaceText());
      return StopUnplaced(writer, outputName, append);
    }
    writer.WriteLine(row);
    if (NewStatementAfter(form, r)) {
      for (const std::string& line : statementLines) writer.WriteLine(line);
    }
    rows.ReportRow();
    if (listener.placed) listener.placed(rows.Placed());
    goOn = progress.GoOnAfterRow(int64_t{r} + 1);
  }
  if (!goOn) {
    writer.Abandon();
    append(std::string(kCancelledWritingSql) + outputName + std::string(kNothingWritten));
    return false;
  }

  WriteFramingLines(writer, context.config, "SQL_FILE_STOP_LINES", "SQL_STOP_LINE_");
  if (!writer.Finish()) {
    ReportSqlFileNotWritten(outputName, append);
    return false;
  }
  return true;
}

void ReportSpawned(const BuildSqlForm& form, const MessageSink& append) {
  append(std::string(kSpawned) + IntToText(form.vehicleCount) + std::string(kVehiclesSpawned));
}

}  // namespace

std::string OutputFilePath(const std::string& folder, const std::string& outputFileName) {
  return folder + outputFileName + ".sql";
}

void ReportSqlFileNotWritten(const std::string& outputName, const MessageSink& appendMessage) {
  appendMessage(std::string(kErrorWritingSql) + outputName + std::string(kNothingWritten));
}

bool RunBuildSql(const CommandContext& context, const BuildSqlForm& form,
                 const TypeDistribution& distribution, VehicleSpecData& specData,
                 int32_t& commandRandomState, const BuildSqlListener& listener) {
  const std::string outputPath = OutputFilePath(context.moduleDirectory, form.outputFileName);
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
