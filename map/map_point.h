#pragma once

namespace tavrine {

// A point of the map in map units, as single precision holds it: where an object of the world
// stands.
struct MapPoint {
  float x = 0.0f;
  float y = 0.0f;
};

}  // namespace tavrine
