#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A rectangle of the map in map units; y grows towards the north.
struct MapRect {
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
};

struct PictureType {
  std::string name;
  bool isBike = false;
};

// Everything a map picture shows besides the placements themselves. Placements point into
// `types` with their TYPE index and into `classNames` with their class index.
struct PictureSubject {
  MapRect mapBounds;   // the map of the settings
  MapRect chosenRect;  // the rectangle the build placed its vehicles in
  std::vector<PictureType> types;
  std::vector<std::string> classNames;
  std::string fileName;  // the file the build wrote, for the title
  int32_t seed = 0;
};
