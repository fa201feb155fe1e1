#include "commands/row_builder.h"

#include <cstddef>
#include <utility>

#include "commands/command_messages.h"
#include "config/run_random.h"
#include "config/single_precision.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/sql_row_text.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

// The fuel column. Bikes never carry fuel; the random draw is made only for vehicles that can. A
// mode that no radio button stands for draws, as random fuel is the form's own choice for
// unknown modes.
std::string_view FuelText(std::string& drawn, const BuildSqlForm& form, const FuelRange& fuel,
                          bool isNotBike, RunRandom& random) {
  if (!isNotBike || form.fuelMode == FuelMode::kEmpty) return kNoFuelText;
  if (form.fuelMode == FuelMode::kFull) return kFullFuelText;
  const float u = random.DrawForCommand();
  drawn.clear();
  AppendFuelFraction(drawn, ValueBetween(fuel.low, fuel.high, u));
  return drawn;
}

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

}  // namespace

// A slider value as a fraction of the scale. A scale whose upper end is 0 has no fractions to
// give: it yields 0 rather than an infinite value.
float ScaleFraction(int32_t value, int32_t scaleValuesMax) {
  if (scaleValuesMax == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(value) / static_cast<double>(scaleValuesMax));
}

// Whether row r ends its statement and more rows follow it: the statement lines then open the
// next statement. The last row ends the last statement, so that none is ever empty.
bool NewStatementAfter(const BuildSqlForm& form, int32_t r) {
  const int64_t rowsSoFar = int64_t{r} + 1;
  return form.rowsPerStatement > 0 && rowsSoFar < form.vehicleCount &&
         rowsSoFar % form.rowsPerStatement == 0;
}

RowBuilder::RowBuilder(const BuildSqlForm& form, const TypeDistribution& distribution,
                       ClassDraw classDraw, VehicleSpecData& specData, RunRandom& random,
                       const MessageSink& append, PlacementPlan* rule, UidRegister& uids)
    : form_(form),
      classDraw_(std::move(classDraw)),
      classes_(ResolveClasses(distribution, specData)),
      specData_(specData),
      random_(random),
      append_(append),
      timeStamp_(MakeTimeStamp(form.timeStamp)),
      fuelRange_{ScaleFraction(form.fuelMinimum, form.scaleValuesMax),
                 ScaleFraction(form.fuelMaximum, form.scaleValuesMax)},
      rule_(rule),
      uids_(uids) {}

const std::string& RowBuilder::Row(int32_t r) {
  // Widened before the sum: a high starting ID must not wrap around.
  const int64_t objectId = static_cast<int64_t>(form_.startingObjectId) + r;
  FirstUidOfRow(r);
  while (!uids_.Take(objectUid_)) {
    objectUid_.clear();
    AppendObjectUid(objectUid_, form_.objectUidDigits, random_);
  }
  if (!classDraw_.AnyOpen()) {
    noClassLeft_ = true;
    rowIndex_ = r;
    return row_;
  }
  const std::size_t classIndex = classDraw_.EntryForDraw(random_.DrawForCommand());
  const RowClass& rowClass = classes_[classIndex];
  // Reading the class's line now lets the processor fetch it from memory while the placement
  // is drawn and written; in a large distribution it is rarely in the cache.
  const int32_t typeIndex = rowClass.typeIndex;
  placement_.clear();
  if (rule_ == nullptr) {
    placed_ = DrawPlacement(form_.mapRange, random_);
    AppendPlacementText(placement_, placed_);
  } else if (rule_->Spots().OnSpots(typeIndex)) {
    PlaceOnSpot(typeIndex);
  } else {
    drawRange_ = rule_->DrawRangeFor(typeIndex, form_.mapRange);
    placed_ = DrawPlacement(drawRange_, random_);
    PlaceByRule(typeIndex);
  }
  classDraw_.Took(classIndex);
  placed_.typeIndex = typeIndex;
  placed_.classIndex = static_cast<int32_t>(classIndex);
  placed_.objectId = objectId;

  std::string_view damage = kEmptyListColumn;
  if (form_.damageMode != DamageMode::kNone && typeIndex == -1) {
    MakeZeroDamage(message_, rowClass.Name());
    append_(message_);
  } else if (form_.damageMode != DamageMode::kNone) {
    damage_.clear();
    specData_.AppendDamageList(damage_, typeIndex, random_);
    damage = damage_;
  }
  std::string_view fuel = kNoFuelText;
  if (typeIndex == -1) {
    MakeZeroFuel(message_, rowClass.Name());
    append_(message_);
  } else {
    fuel = FuelText(fuel_, form_, fuelRange_, rowClass.isNotBike, random_);
  }
  const bool endsStatement = r + 1 == form_.vehicleCount || NewStatementAfter(form_, r);
  WriteVehicleRow(row_, {objectId, objectUid_, rowClass.quotedName, timeStamp_, placement_, damage,
                         fuel, endsStatement});
  rowClass_ = &rowClass;
  if (uids_.Tracks() && r + 1 < form_.vehicleCount) DrawUidAhead(r + 1);
  return row_;
}

void RowBuilder::FirstUidOfRow(int32_t r) {
  if (uidAheadRow_ == r && random_.CommandState() == uidAheadFrom_) {
    random_ = uidAheadRandom_;
    objectUid_.swap(uidAhead_);
  } else {
    objectUid_.clear();
    AppendObjectUid(objectUid_, form_.objectUidDigits, random_);
  }
  uidAheadRow_ = -1;
}

void RowBuilder::DrawUidAhead(int32_t r) {
  uidAheadFrom_ = random_.CommandState();
  uidAheadRandom_ = random_;
  uidAhead_.clear();
  AppendObjectUid(uidAhead_, form_.objectUidDigits, uidAheadRandom_);
  uids_.Prefetch(uidAhead_);
  uidAheadRow_ = r;
}

Message RowBuilder::NoPlaceMessage() const {
  if (noClassLeft_) return NoClassLeft(int64_t{rowIndex_} + 1, form_.vehicleCount);
  return rule_->NoPlaceMessage(rowClass_->Name(), rowClass_->typeIndex);
}

void RowBuilder::ReportRow() {
  MakeSpawning(message_, rowClass_->Name(), placement_);
  append_(message_);
}

void RowBuilder::PlaceByRule(int32_t typeIndex) {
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
    DrawPosition(drawRange_, random_, placed_);
  }
}

void RowBuilder::PlaceOnSpot(int32_t typeIndex) {
  const SpawnSpot& spot = rule_->Spots().Take(typeIndex, random_.DrawForCommand());
  placed_ = VehiclePlacement{};
  placed_.direction = spot.direction >= 0 ? spot.direction : DrawDirection(random_);
  placed_.x = spot.x;
  placed_.y = spot.y;
  AppendPlacementText(placement_, placed_);
  classDraw_.SpotTaken(spot);
}

}  // namespace tavrine
