#pragma once

namespace tavrine {

// A rectangle of the map in map units, y growing towards the north: the map bounds of the
// settings, or the part of them in which a build places its vehicles.
struct MapRange {
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
};

}  // namespace tavrine
