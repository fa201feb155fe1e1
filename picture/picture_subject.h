#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vehicles/map_range.h"

struct PictureType {
  std::string name;
  bool isBike = false;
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
};
