#pragma once

#include <cstdint>
#include <string>

#include "map/map_range.h"
#include "picture/picture_subject.h"

namespace tavrine {

class TypeDistribution;
class VehicleSpecData;

// What the picture of a build shows besides its placements: the map bounds of the settings, the
// rectangle the build placed into, the spec data's TYPEs (a bike where the spec data says so)
// and the distribution's classes, in the order their indexes count, and the title's file name
// and seed.
PictureSubject BuildPictureSubject(const MapRange& mapBounds, const MapRange& chosenRect,
                                   const TypeDistribution& distribution,
                                   const VehicleSpecData& specData, std::string fileName,
                                   int32_t seed);

}  // namespace tavrine
