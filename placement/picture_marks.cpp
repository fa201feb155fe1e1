/*
 * Turns the settings' zones and the pool's spots into marks, one for one and in the same order;
 * whether a spot is taken is read at the time of the call.
 */
#include "placement/picture_marks.h"

namespace tavrine {

std::vector<ZoneMark> ZoneMarksOf(const PlacementSettings& settings) {
  std::vector<ZoneMark> marks;
  for (const ZoneSetting& zone : settings.zones) {
    marks.push_back({zone.name, zone.colour.red, zone.colour.green, zone.colour.blue});
  }
  return marks;
}

std::vector<SpotMark> SpotMarksOf(const SpotPool& spots) {
  std::vector<SpotMark> marks;
  for (std::size_t i = 0; i < spots.Spots().size(); ++i) {
    marks.push_back({spots.Spots()[i].x, spots.Spots()[i].y, spots.Taken(i)});
  }
  return marks;
}

}  // namespace tavrine
