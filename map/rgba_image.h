#pragma once

#include <cstdint>
#include <vector>

namespace tavrine {

// A picture of the map in 8-bit red, green, blue and alpha, row by row from the top: what a PNG
// is read into, and what the map picture draws beneath its marks, stretched over the map bounds.
struct RgbaImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> rgba;  // 4 * width * height bytes
};

}  // namespace tavrine
