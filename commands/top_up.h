#pragma once

#include <cstdint>

#include "vehicles/type_distribution.h"

namespace tavrine {

class World;

// The distribution of a top-up: each class's count less the world's objects of that class, never
// below 0. A class that several entries name takes the world's objects off its first entries
// first. The weights of the draw stay those of the file; the counts are then limits.
TypeDistribution TopUpDistribution(const TypeDistribution& distribution, const World& world);

// The counts added up: with the counts as limits, the most vehicles the distribution holds.
int64_t CountsInAll(const TypeDistribution& distribution);

}  // namespace tavrine
