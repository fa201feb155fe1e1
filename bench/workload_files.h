#pragma once

#include <cstdint>
#include <string>

namespace tavrine {

// The size of a made-up pair of input files for large runs.
struct WorkloadShape {
  int32_t classes = 10000;
  int32_t types = 50;
  int32_t featuresPerType = 8;
  uint32_t seed = 1;
};

// A type distribution file and a vehicle spec file that describes every class of it, made up
// from the shape's seed (the same shape gives the same bytes). Counts run from 1 to 20; TYPE 0
// is a BIKE; some class and feature names hold a single quote or a blank, and every tenth TYPE
// has a feature that always comes out as zero.
struct WorkloadFiles {
  std::string distribution;
  std::string spec;
};
WorkloadFiles MakeWorkloadFiles(const WorkloadShape& shape);

}  // namespace tavrine
