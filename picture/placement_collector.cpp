/*
 * Sums up a stream of placements for the painter. Each one passed to Add is counted under its TYPE
 * slot and entered in the density grid in that TYPE's colour, and is also kept as a mark until the
 * limit is passed. The setters fill in the parts of the subject that arrive later, independently
 * of Add.
 */
#include "picture/placement_collector.h"

#include <algorithm>
#include <utility>

namespace tavrine {

// The parameter is moved from first, so the later initialisers read the member subject_, which
// must stay declared before them.
PlacementCollector::PlacementCollector(PictureSubject subject, int64_t markLimit)
    : subject_(std::move(subject)),
      markLimit_(markLimit),
      density_(subject_.chosenRect),
      typeCounts_(subject_.types.size() + 1, 0) {
  styles_.reserve(typeCounts_.size());
  styles_.push_back(StyleOfType(subject_.types, -1));
  for (std::size_t t = 0; t < subject_.types.size(); ++t) {
    styles_.push_back(StyleOfType(subject_.types, static_cast<int32_t>(t)));
  }
}

void PlacementCollector::Add(const VehiclePlacement& placement) {
  const std::size_t slot = Slot(placement.typeIndex);
  ++typeCounts_[slot];
  density_.Add(placement.x, placement.y, styles_[slot].colour);
  ++count_;
  if (count_ <= markLimit_) {
    marks_.push_back(placement);
    if (slot == 0) marks_.back().typeIndex = -1;
  } else if (marks_.capacity() > 0) {
    // The swap gives the memory back, which clear() would not; afterwards the capacity is 0 and
    // this branch is skipped.
    std::vector<VehiclePlacement>().swap(marks_);
  }
}

void PlacementCollector::SetBackground(std::shared_ptr<const MapBackground> background) {
  subject_.background = std::move(background);
}

void PlacementCollector::SetWorld(const std::vector<MapPoint>& standing) {
  subject_.worldObjects = static_cast<int64_t>(standing.size());
  subject_.worldMarks.clear();
  const std::size_t limit = static_cast<std::size_t>(std::max<int64_t>(markLimit_, 1));
  // Rounded up so the marks stay within the limit: 50000 objects at a limit of 20000 give step 3
  // and 16667 marks.
  const std::size_t step = (standing.size() + limit - 1) / limit;
  for (std::size_t i = 0; i < standing.size(); i += std::max<std::size_t>(step, 1)) {
    subject_.worldMarks.push_back(standing[i]);
  }
}

void PlacementCollector::SetZonesAndSpots(std::vector<ZoneMark> zones,
                                          std::vector<SpotMark> spots) {
  subject_.zones = std::move(zones);
  subject_.spots = std::move(spots);
}

std::size_t PlacementCollector::HeldBytes() const {
  return sizeof(*this) + marks_.capacity() * sizeof(VehiclePlacement) + density_.HeldBytes() -
         sizeof(density_) + typeCounts_.capacity() * sizeof(int64_t) +
         styles_.capacity() * sizeof(MarkStyle) + subject_.worldMarks.capacity() * sizeof(MapPoint);
}

}  // namespace tavrine
