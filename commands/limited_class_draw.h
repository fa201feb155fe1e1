#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "placement/spot_pool.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

// The class choice of a build whose classes can run out: a TYPE limit reached, the class's own
// count used up (when the counts are limits), or the spots of its TYPE all taken. Each draw
// weighs the classes still open only, by their counts, or by what is left of their counts when
// the counts are limits; a class that closes passes its chance on to the rest. One draw costs a
// walk down a tree of the weights, as quick over ten thousand classes as over ten.
class LimitedClassDraw {
 public:
  // `typeLimits`: the most vehicles of each TYPE, by TYPE index, -1 for none; `spots`: the
  // build's spots, read as they are taken, which outlive the draw.
  LimitedClassDraw(const TypeDistribution& distribution, const VehicleSpecData& specData,
                   bool countsAreLimits, std::vector<int64_t> typeLimits, const SpotPool& spots);

  // How many vehicles can be drawn in all before every class is closed, the TYPEs on spots
  // together no more than the spots free for any of them; -1 for no end.
  int64_t Capacity() const;
  bool AnyOpen() const { return total_ > 0; }
  // The entry of a draw of 0 to 1 among the open classes. Needs AnyOpen().
  std::size_t EntryForDraw(float draw) const;
  // One vehicle of the entry's class was drawn.
  void Took(std::size_t entry);
  // `spot` was taken from the spots: the TYPEs it names that have none left close.
  void SpotTaken(const SpawnSpot& spot);

 private:
  int64_t Room(int32_t typeIndex) const;
  int64_t WeightOf(std::size_t entry) const;
  void Reweigh(std::size_t entry);
  void ReweighType(int32_t typeIndex);

  bool countsAreLimits_;
  std::vector<int32_t> classTypes_;
  std::vector<int64_t> classLeft_;  // the counts, used up as drawn when they are limits
  std::vector<int64_t> typeLeft_;   // -1 for no limit
  const SpotPool& spots_;
  std::vector<std::vector<std::size_t>> typeClasses_;
  std::vector<int64_t> weights_;
  std::vector<int64_t> tree_;  // a Fenwick tree of weights_, 1-based
  int64_t total_ = 0;
};

}  // namespace tavrine
