#pragma once

#include <cstdint>
#include <string>

namespace tavrine {

// What a build's placement plan shows in the map picture besides the vehicles.

// A zone of the mask, named in the legend and painted in its own colour.
struct ZoneMark {
  std::string name;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// A fixed spawn spot, drawn as a small square, filled once a vehicle took it.
struct SpotMark {
  float x = 0.0f;
  float y = 0.0f;
  bool taken = false;
};

}  // namespace tavrine
