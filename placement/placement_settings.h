#pragma once

#include <string>
#include <vector>

// The settings that say where vehicles may stand and what the map picture shows beneath them.
// Every one is optional: empty names and a spacing of 0 leave the placement uniform over the
// map range and the picture without a background.
struct PlacementSettings {
  std::string maskFile;                 // MAP_MASK_FILE: the ground mask, a PNG
  std::vector<std::string> waterTypes;  // WATER_TYPES: the TYPEs that go on water
  float minSpacing = 0.0f;              // MIN_VEHICLE_SPACING, in map units
  std::string mapImageFile;             // MAP_IMAGE_FILE: a picture of the world, a PNG

  // True when a build must place by rule rather than uniformly.
  bool PlacesByRule() const { return !maskFile.empty() || minSpacing > 0.0f; }
};
