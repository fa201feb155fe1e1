/*
 * Draws classes by weight while limits close them one after another. The constructor ties each
 * distribution entry to its TYPE and enters its weight in a Fenwick tree. EntryForDraw only reads
 * that tree; the caller then reports the outcome through Took and SpotTaken, which bring the
 * weights up to date. Without those calls a class that has run out would go on being drawn.
 */
#include "commands/limited_class_draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

std::size_t Index(int32_t index) {
  return static_cast<std::size_t>(index);
}

// The smaller of two limits, -1 being none.
int64_t Tighter(int64_t a, int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

}  // namespace

LimitedClassDraw::LimitedClassDraw(const TypeDistribution& distribution,
                                   const VehicleSpecData& specData, bool countsAreLimits,
                                   std::vector<int64_t> typeLimits, const SpotPool& spots)
    : countsAreLimits_(countsAreLimits), typeLeft_(std::move(typeLimits)), spots_(spots) {
  const std::size_t types = typeLeft_.size();
  typeClasses_.resize(types);
  for (const DistributionEntry& entry : distribution.entries) {
    const int32_t type = specData.FindVehicleTypeIndex(entry.className);
    // classTypes_.size() is this entry's own index only until the push below.
    if (type >= 0 && Index(type) < types) typeClasses_[Index(type)].push_back(classTypes_.size());
    classTypes_.push_back(type < 0 || Index(type) >= types ? -1 : type);
    classLeft_.push_back(std::max<int64_t>(entry.count, 0));
  }
  weights_.assign(classTypes_.size(), 0);
  tree_.assign(classTypes_.size() + 1, 0);
  // Weights and tree start at zero, so the differences that Reweigh adds build both, along with
  // total_.
  for (std::size_t entry = 0; entry < classTypes_.size(); ++entry) Reweigh(entry);
}

int64_t LimitedClassDraw::Room(int32_t typeIndex) const {
  if (typeIndex < 0) return -1;
  return Tighter(typeLeft_[Index(typeIndex)], spots_.FreeFor(typeIndex));
}

// A TYPE limit does not shrink the weight before it is reached: a count of 50 under a limit of 2
// weighs 50 until the second vehicle, then 0.
int64_t LimitedClassDraw::WeightOf(std::size_t entry) const {
  if (Room(classTypes_[entry]) == 0) return 0;
  return classLeft_[entry];
}

void LimitedClassDraw::Reweigh(std::size_t entry) {
  const int64_t weight = WeightOf(entry);
  const int64_t change = weight - weights_[entry];
  if (change == 0) return;
  weights_[entry] = weight;
  total_ += change;
  // Adding the lowest set bit leads to the next node whose sum covers this entry: entry 4 updates
  // nodes 5, 6, 8 and so on.
  for (std::size_t node = entry + 1; node < tree_.size(); node += node & (~node + 1)) {
    tree_[node] += change;
  }
}

void LimitedClassDraw::ReweighType(int32_t typeIndex) {
  for (const std::size_t entry : typeClasses_[Index(typeIndex)]) Reweigh(entry);
}

int64_t LimitedClassDraw::Capacity() const {
  std::vector<int64_t> typeTotal(typeClasses_.size(), 0);
  int64_t capacity = 0;
  for (std::size_t entry = 0; entry < classTypes_.size(); ++entry) {
    const int64_t most = countsAreLimits_ ? classLeft_[entry] : -1;
    const int32_t type = classTypes_[entry];
    if (type < 0) {
      if (most < 0) return -1;
      capacity += most;
    } else if (typeTotal[Index(type)] >= 0) {
      // Once one class of the TYPE is unlimited, the -1 stays, whatever later entries add.
      typeTotal[Index(type)] = most < 0 ? -1 : typeTotal[Index(type)] + most;
    }
  }
  int64_t onSpots = 0;
  for (std::size_t type = 0; type < typeClasses_.size(); ++type) {
    if (typeClasses_[type].empty()) continue;
    const int64_t most = Tighter(typeTotal[type], Room(static_cast<int32_t>(type)));
    if (most < 0) return -1;
    (spots_.OnSpots(static_cast<int32_t>(type)) ? onSpots : capacity) += most;
  }
  // Two TYPEs sharing the same 3 spots sum to 6 in onSpots, yet only 3 vehicles fit.
  return capacity + std::min(onSpots, spots_.FreeInAll());
}

std::size_t LimitedClassDraw::EntryForDraw(float draw) const {
  // The draw picks one unit of the total weight; the tree finds the class that holds it.
  auto target = static_cast<int64_t>(static_cast<double>(draw) * static_cast<double>(total_));
  // A draw of 1 would land one past the last unit.
  target = std::clamp<int64_t>(target, 0, total_ - 1);
  std::size_t node = 0;
  for (std::size_t step = std::bit_floor(tree_.size() - 1); step > 0; step >>= 1) {
    const std::size_t next = node + step;
    // Weights 2, 0, 3 and a draw of 0.5 give target 2: node 2 (sum 2) is passed, node 3 is not, so
    // entry 2 is returned. The <= is what steps over entries of weight 0.
    if (next < tree_.size() && tree_[next] <= target) {
      node = next;
      target -= tree_[next];
    }
  }
  return node;
}

void LimitedClassDraw::Took(std::size_t entry) {
  if (countsAreLimits_ && classLeft_[entry] > 0) {
    --classLeft_[entry];
    Reweigh(entry);
  }
  const int32_t type = classTypes_[entry];
  if (type >= 0 && typeLeft_[Index(type)] > 0) {
    --typeLeft_[Index(type)];
    if (typeLeft_[Index(type)] == 0) ReweighType(type);
  }
}

void LimitedClassDraw::SpotTaken(const SpawnSpot& spot) {
  for (const int32_t type : spot.types) {
    // The size check comes first, and also stops a negative TYPE, which Index turns into a huge
    // number.
    if (Index(type) < typeClasses_.size() && spots_.FreeFor(type) == 0) ReweighType(type);
  }
}

}  // namespace tavrine
