/*
 * Flattens the spec data and the distribution into plain lists that a placement's typeIndex and
 * classIndex can look up directly.
 */
#include "picture/build_picture_subject.h"

#include <cstddef>
#include <utility>

#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

PictureSubject BuildPictureSubject(const MapRange& mapBounds, const MapRange& chosenRect,
                                   const TypeDistribution& distribution,
                                   const VehicleSpecData& specData, std::string fileName,
                                   int32_t seed) {
  PictureSubject subject;
  subject.mapBounds = mapBounds;
  subject.chosenRect = chosenRect;
  const auto& types = specData.Types();
  subject.types.reserve(types.size());
  // Every TYPE gets an entry, in order: leaving one out would shift the index of all that follow.
  for (std::size_t t = 0; t < types.size(); ++t) {
    subject.types.push_back({types[t].name, !specData.IsNotBikeType(static_cast<int32_t>(t))});
  }
  subject.classNames.reserve(distribution.entries.size());
  // Duplicates stay too, since DescribeMark looks a name up by the placement's classIndex.
  for (const DistributionEntry& entry : distribution.entries) {
    subject.classNames.push_back(entry.className);
  }
  subject.fileName = std::move(fileName);
  subject.seed = seed;
  return subject;
}

}  // namespace tavrine
