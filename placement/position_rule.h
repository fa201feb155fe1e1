#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/message.h"
#include "map/map_range.h"
#include "placement/spawn_spots.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

// Where a build may put its vehicles, beyond the map range: Build SQL draws a row's position
// again, from the same random stream, while the rule refuses it, up to the rule's number of
// tries. Without a rule every point of the map range will do.
class PositionRule {
 public:
  using Sink = std::function<void(const Message& message)>;

  virtual ~PositionRule() = default;

  // Once, before the first row: says what the rule gives, and whether `vehicleCount` vehicles
  // of the distribution can be placed within `range` at all. False, with the lines that say
  // why, when they cannot: the build then stops before its first row.
  virtual bool Prepare(const MapRange& range, int32_t vehicleCount,
                       const TypeDistribution& distribution, const VehicleSpecData& specData,
                       const Sink& appendMessage) = 0;
  // A first look at a drawn position, before the row's text of it is made: false when the rule
  // refuses the position as drawn. The text can move it by rounding only, so a position refused
  // here is drawn again without the cost of making its text; what is placed is still judged as
  // written, by Place.
  virtual bool MayPlace(float x, float y, int32_t typeIndex) const = 0;
  // True when a vehicle of TYPE `typeIndex` may stand at (x, y), the position as the row writes
  // it; the rule then counts that vehicle as standing there.
  virtual bool Place(double x, double y, int32_t typeIndex) = 0;
  // How many draws a vehicle of TYPE `typeIndex` gets before the build gives up.
  virtual int64_t TriesFor(int32_t typeIndex) const = 0;
  // The line that says why a vehicle of class `className` found no place in its tries.
  virtual Message NoPlaceMessage(std::string_view className, int32_t typeIndex) const = 0;
  // The part of `range` that the positions of a TYPE are drawn in: all of it, or for a TYPE that
  // stands only in zones the rectangle around their pixels, so that a small zone does not cost a
  // draw over the whole range for each try. Asked after Prepare.
  virtual MapRange DrawRangeFor(int32_t typeIndex, const MapRange& range) const = 0;

  // Whether some class may run out (a TYPE limit, the counts as limits, fixed spots): Build SQL
  // then draws each class among those still open. Asked after Prepare, as are the three below.
  virtual bool LimitsDraws() const = 0;
  // The most vehicles of each TYPE, by TYPE index; -1 where there is no limit.
  virtual std::vector<int64_t> TypeLimits() const = 0;
  // True when each class may be drawn at most its count of the distribution.
  virtual bool CountsAreLimits() const = 0;
  // -1 when vehicles of the TYPE are placed by drawing positions; else they stand only on fixed
  // spots, and this many of those are still free for them.
  virtual int32_t FreeSpots(int32_t typeIndex) const = 0;
  // The spots still free for any TYPE: one vehicle each, however many TYPEs they name.
  virtual int64_t FreeSpotsInAll() const = 0;
  // Takes one of the free spots of the TYPE (FreeSpots above 0), chosen by `draw` (0 to 1), for
  // a vehicle that stands exactly there; the spot is no longer free for any TYPE.
  virtual const SpawnSpot& TakeSpot(int32_t typeIndex, float draw) = 0;
};

}  // namespace tavrine
