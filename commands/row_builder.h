#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/build_sql_command.h"
#include "commands/class_draw.h"
#include "commands/command_context.h"
#include "commands/uid_register.h"
#include "config/message.h"
#include "config/run_random.h"
#include "map/map_range.h"
#include "map/vehicle_placement.h"
#include "placement/placement_plan.h"
#include "vehicles/type_distribution.h"

namespace tavrine {

class RunRandom;
class VehicleSpecData;

// A slider value as a fraction of the scale. A scale whose upper end is 0 has no fractions to
// give: it yields 0 rather than an infinite value.
float ScaleFraction(int32_t value, int32_t scaleValuesMax);

// Whether row r ends its statement and more rows follow it: the statement lines then open the
// next statement. The last row ends the last statement, so that none is ever empty.
bool NewStatementAfter(const BuildSqlForm& form, int32_t r);

// The fuel fractions that random fuel draws between.
struct FuelRange {
  float low = 0.0f;
  float high = 0.0f;
};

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

// Builds the rows of one run into one reused text, and the message of each row beside it.
class RowBuilder {
 public:
  // `classDraw` draws the classes of `distribution`'s entries; `rule`, when given, is prepared.
  RowBuilder(const BuildSqlForm& form, const TypeDistribution& distribution, ClassDraw classDraw,
             VehicleSpecData& specData, RunRandom& random, const MessageSink& append,
             PlacementPlan* rule, UidRegister& uids);

  // Row r, in the order of draws that fixes the output: object UID digits (drawn again while
  // `uids` finds them taken), class, placement, damage list (spec data's seed), fuel.
  const std::string& Row(int32_t r);

  // Where the row built last put its vehicle.
  const VehiclePlacement& Placed() const { return placed_; }
  // True when the row built last found no place that the rule allows, or no class left to draw:
  // it must not be written.
  bool Unplaced() const { return unplaced_ || noClassLeft_; }
  // Why that row's vehicle found no place.
  Message NoPlaceMessage() const;

  // The line of the row built last.
  void ReportRow();

 private:
  // Draws the position again, from the same stream, while the rule refuses it as the row writes
  // it, until the vehicle's tries are used up. Leaves the placement text of the last draw.
  void PlaceByRule(int32_t typeIndex);

  // The vehicle stands exactly on a free spot of its TYPE, chosen by one draw, facing the spot's
  // direction or one more draw's. The spot is then taken for every TYPE it names.
  void PlaceOnSpot(int32_t typeIndex);

  // The first UID of row r: drawn ahead when the last row was made, else drawn now.
  void FirstUidOfRow(int32_t r);
  // Draws row r's first UID on a copy of the random state and has its place in the register
  // fetched, so that the fetch from memory overlaps the writing of the row before. The run's own
  // state is left as it was; row r takes the copy when nothing has drawn since.
  void DrawUidAhead(int32_t r);

  const BuildSqlForm& form_;
  ClassDraw classDraw_;
  const std::vector<RowClass> classes_;
  VehicleSpecData& specData_;
  RunRandom& random_;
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
  UidRegister& uids_;
  // What DrawUidAhead drew, the command state it drew from and the state after it; for no row
  // while uidAheadRow_ is -1.
  int32_t uidAheadFrom_ = 0;
  RunRandom uidAheadRandom_;
  std::string uidAhead_;
  int32_t uidAheadRow_ = -1;
  MapRange drawRange_;
  bool unplaced_ = false;
  bool noClassLeft_ = false;
  int32_t rowIndex_ = 0;
};

}  // namespace tavrine
