#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "map/vehicle_placement.h"
#include "picture/density_grid.h"
#include "picture/mark_style.h"
#include "picture/picture_subject.h"

namespace tavrine {

// Gathers a build's placements for the map picture in memory that does not grow with their
// number. It keeps every placement while there are at most `markLimit` of them, so that each
// vehicle can be drawn and pointed at; once there are more it lets them all go and the picture
// shows the density grid, which it fills from the first placement on. The counts per TYPE are
// kept throughout. Held memory: the grid, the per-TYPE counts and at most markLimit placements.
class PlacementCollector {
 public:
  static constexpr int64_t kDefaultMarkLimit = 20000;

  explicit PlacementCollector(PictureSubject subject, int64_t markLimit = kDefaultMarkLimit);

  void Add(const VehiclePlacement& placement);
  // The picture beneath the marks, known only once the build has read its ground.
  void SetBackground(std::shared_ptr<const MapBackground> background);
  // The zones and spots of the build's plan, known once it has run.
  void SetZonesAndSpots(std::vector<ZoneMark> zones, std::vector<SpotMark> spots);
  // The objects of the world that the build stood beside: marks of every one while they are at
  // most the mark limit, else of an even share of them.
  void SetWorld(const std::vector<MapPoint>& standing);

  const PictureSubject& Subject() const { return subject_; }
  int64_t Count() const { return count_; }
  bool ShowsDensity() const { return count_ > markLimit_; }
  // Every placement in the order of the build, a TYPE index that names no TYPE made -1; empty
  // once ShowsDensity().
  const std::vector<VehiclePlacement>& Marks() const { return marks_; }
  const DensityGrid& Density() const { return density_; }
  // Placements of a TYPE index; -1 (and any index that names no TYPE) counts the unknown ones.
  int64_t TypeCount(int32_t typeIndex) const { return typeCounts_[Slot(typeIndex)]; }
  MarkStyle StyleOf(int32_t typeIndex) const { return styles_[Slot(typeIndex)]; }
  std::size_t HeldBytes() const;

 private:
  // Slot 0 is the unknown TYPE, slot i + 1 the TYPE of index i.
  std::size_t Slot(int32_t typeIndex) const {
    const auto slot = static_cast<std::size_t>(typeIndex) + 1;
    return typeIndex >= 0 && slot < typeCounts_.size() ? slot : 0;
  }

  PictureSubject subject_;
  int64_t markLimit_;
  int64_t count_ = 0;
  std::vector<VehiclePlacement> marks_;
  DensityGrid density_;
  std::vector<int64_t> typeCounts_;
  std::vector<MarkStyle> styles_;
};

}  // namespace tavrine
