#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "map/map_point.h"
#include "map/map_range.h"
#include "map/plan_marks.h"

namespace tavrine {

struct PictureType {
  std::string name;
  bool isBike = false;
};

// A picture of the world drawn beneath the marks, stretched over the map bounds: cairo's ARGB32
// words (alpha on top, colours premultiplied, native byte order), row by row from the top, so
// that every drawing wraps them as they are.
struct MapBackground {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> argb;
};

// Everything a map picture shows besides the placements themselves. Placements point into
// `types` with their TYPE index and into `classNames` with their class index.
struct PictureSubject {
  MapRange mapBounds;   // the map of the settings
  MapRange chosenRect;  // the rectangle the build placed its vehicles in
  std::vector<PictureType> types;
  std::vector<std::string> classNames;
  std::string fileName;  // the file the build wrote, for the title
  int32_t seed = 0;
  std::shared_ptr<const MapBackground> background;  // none: the plain map colour
  std::vector<ZoneMark> zones;                      // painted into the background
  std::vector<SpotMark> spots;
  // The objects standing in the world before the build: how many, and where some of them stand,
  // at most as many as the collector keeps marks of, spread over all of them.
  int64_t worldObjects = 0;
  std::vector<MapPoint> worldMarks;
};

}  // namespace tavrine
