#pragma once

#include <string>
#include <vector>

#include "map/rgba_image.h"
#include "placement/ground_mask.h"

namespace tavrine {

// Masks made in a test: an image of the given grounds, row by row from the top, in their pure
// colours, and the PNG bytes of an image.
RgbaImage MaskImage(int32_t width, int32_t height, const std::vector<Ground>& grounds);
std::string PngBytesOf(const RgbaImage& image);
// The bytes of a fixture file of tests/placement/fixtures/ or of the sample data.
std::string FixtureBytes(const std::string& name);
std::string SampleDataPath(const std::string& name);

}  // namespace tavrine
