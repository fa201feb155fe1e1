#pragma once

#include <string>

#include "picture/map_transform.h"
#include "picture/placement_collector.h"

namespace tavrine {

// The PNG of the picture, drawn and encoded by this build's raster renderer; false when it
// could not be made.
bool EncodePng(const PlacementCollector& collector, PictureSize size, const MapView& view,
               std::string& bytes);

}  // namespace tavrine
