#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/map_range.h"
#include "placement/spawn_spots.h"

namespace tavrine {

// The fixed spots of one build, and which of them are still free for each TYPE: the one account
// of them that the plan, the class draw and the picture all read. A spot taken is taken for every
// TYPE it names at once, so that no two vehicles ever stand on one spot.
class SpotPool {
 public:
  // No spots: no TYPE stands on spots.
  SpotPool() = default;
  // The spots of a spots file, in file order, for spec data of `typeCount` TYPEs. Those outside
  // `range` are not kept, yet the TYPEs they name still stand on spots only.
  SpotPool(std::vector<SpawnSpot> spotsOfFile, const MapRange& range, std::size_t typeCount);

  // Whether vehicles of the TYPE stand on spots rather than at drawn positions.
  bool OnSpots(int32_t typeIndex) const {
    const auto type = static_cast<std::size_t>(typeIndex);
    return typeIndex >= 0 && type < onSpots_.size() && onSpots_[type];
  }
  // How many spots are still free for the TYPE; -1 when it does not stand on spots.
  int32_t FreeFor(int32_t typeIndex) const;
  // The spots still free for any TYPE: one vehicle each, however many TYPEs they name.
  int64_t FreeInAll() const { return freeInAll_; }
  // Takes one of the free spots of the TYPE (FreeFor above 0), chosen by `draw` (0 to 1).
  const SpawnSpot& Take(int32_t typeIndex, float draw);
  // Takes spot `spot` (an index into Spots()) for every TYPE it names, when it is still free:
  // something else stands there already.
  void TakeSpot(std::size_t spot);

  // The spots within the range, in file order.
  const std::vector<SpawnSpot>& Spots() const { return spots_; }
  // Whether a vehicle took spot `spot` (an index into Spots()).
  bool Taken(std::size_t spot) const { return taken_[spot]; }
  // How many spots the file holds, within the range or not.
  int64_t InFile() const { return inFile_; }

 private:
  std::vector<SpawnSpot> spots_;
  std::vector<bool> taken_;
  int64_t inFile_ = 0;
  int64_t freeInAll_ = 0;
  std::vector<bool> onSpots_;               // by TYPE index
  std::vector<std::vector<int32_t>> free_;  // by TYPE index: the spots not yet taken
  std::vector<std::vector<int32_t>> at_;    // by spot, as its TYPEs: where it stands in free_
};

}  // namespace tavrine
