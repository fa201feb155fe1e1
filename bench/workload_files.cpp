/*
 * Makes the text of a vehicle spec file and of the distribution that goes with it, in memory, from
 * one seeded sequence of draws. The types section comes first; then a single loop writes each
 * class into both texts, so the two list the same names in the same order. Adding, dropping or
 * moving a draw changes everything made after it.
 */
#include "bench/workload_files.h"

#include <cstdio>

namespace tavrine {

namespace {

// A small generator of its own, so that making the files draws nothing from the tool's random
// source.
class Draws {
 public:
  // A state of zero would stay zero through the shifts; the added 1 lets seed 0 start at 1.
  explicit Draws(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Whole hundredths from 0 to `hundredths`.
  int Hundredths(int hundredths) { return static_cast<int>(Next() % (hundredths + 1u)); }

 private:
  uint32_t state_;
};

std::string TypeName(int32_t type) {
  if (type == 0) return "BIKE";
  char name[8];
  std::snprintf(name, sizeof name, "T%03d", type % 1000);
  return name;
}

std::string ClassName(int32_t index) {
  char name[32];
  // Indexes 7, 1007, 2007 and so on get the quote, as in O'Brien_01007.
  std::snprintf(name, sizeof name, index % 1000 == 7 ? "O'Brien_%05d" : "Class_%05d", index);
  return name;
}

std::string FeatureName(int32_t feature) {
  if (feature == 1) return "\"Fuel tank\"";
  if (feature == 2) return "Door'L";
  return "Part_" + std::to_string(feature);
}

std::string Decimal(int hundredths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return text;
}

}  // namespace

WorkloadFiles MakeWorkloadFiles(const WorkloadShape& shape) {
  Draws draws(shape.seed);
  WorkloadFiles files;
  files.spec = "SECTION , TYPES\r\n";
  for (int32_t type = 0; type < shape.types; ++type) {
    files.spec += "TYPE , " + TypeName(type) + "\r\n";
    for (int32_t feature = 0; feature < shape.featuresPerType; ++feature) {
      const bool alwaysZero = type % 10 == 9 && feature == shape.featuresPerType - 1;
      const int low = alwaysZero ? 0 : draws.Hundredths(50);
      // The second draw covers what is left up to 1.00, so high is never below low: a low of 30
      // leaves 0 to 70 to add.
      const int high = alwaysZero ? 0 : low + draws.Hundredths(100 - low);
      files.spec += FeatureName(feature) + " , " + Decimal(low) + " , " + Decimal(high) + "\r\n";
    }
    files.spec += "TYPE , END\r\n";
  }
  files.spec += "SECTION , END\r\nSECTION , VEHICLES\r\n";
  files.distribution = "dynamic_vehicles = [\r\n";
  for (int32_t index = 0; index < shape.classes; ++index) {
    const std::string name = ClassName(index);
    files.spec +=
        name + " , " + TypeName(static_cast<int32_t>(draws.Next() % shape.types)) + "\r\n";
    files.distribution += "[\"" + name + "\"," + std::to_string(1 + draws.Next() % 20) + "],\r\n";
  }
  files.spec += "SECTION , END\r\n";
  files.distribution += "];\r\n";
  return files;
}

}  // namespace tavrine
