#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
  // `typeLimits`: the most vehicles of each TYPE, -1 for none; `typeSpots`: the spots free for
  // each TYPE, -1 where the TYPE does not stand on spots. Both by TYPE index.
  LimitedClassDraw(const TypeDistribution& distribution, const VehicleSpecData& specData,
                   bool countsAreLimits, std::vector<int64_t> typeLimits,
                   std::vector<int64_t> typeSpots);

  // How many vehicles can be drawn in all before every class is closed, the TYPEs on spots
  // together no more than `spotsInAll`, the spots free for any of them; -1 for no end.
  int64_t Capacity(int64_t spotsInAll) const;
  bool AnyOpen() const { return total_ > 0; }
  // The entry of a draw of 0 to 1 among the open classes. Needs AnyOpen().
  std::size_t EntryForDraw(float draw) const;
  // One vehicle of the entry's class was drawn.
  void Took(std::size_t entry);
  // The spots free for a TYPE changed: another TYPE took one that both may use.
  void SetFreeSpots(int32_t typeIndex, int64_t free);

 private:
  int64_t Room(int32_t typeIndex) const;
  int64_t WeightOf(std::size_t entry) const;
  void Reweigh(std::size_t entry);
  void ReweighType(int32_t typeIndex);

  bool countsAreLimits_;
  std::vector<int32_t> classTypes_;
  std::vector<int64_t> classLeft_;  // the counts, used up as drawn when they are limits
  std::vector<int64_t> typeLeft_;   // -1 for no limit
  std::vector<int64_t> typeSpots_;  // -1 for no spots
  std::vector<std::vector<std::size_t>> typeClasses_;
  std::vector<int64_t> weights_;
  std::vector<int64_t> tree_;  // a Fenwick tree of weights_, 1-based
  int64_t total_ = 0;
};

}  // namespace tavrine
