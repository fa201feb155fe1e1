#pragma once

#include <cstdint>

namespace tavrine {

// Where one row of a build put its vehicle, in numbers: what the map picture needs of a row.
struct VehiclePlacement {
  float x = 0.0f;
  float y = 0.0f;
  int32_t direction = 0;   // degrees clockwise from north, 0 to 359
  int32_t typeIndex = -1;  // into the spec data's TYPEs; -1 when the class has no TYPE
  int32_t classIndex = 0;  // into the distribution's entries
  int64_t objectId = 0;
};

}  // namespace tavrine
