#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrine {

struct DistributionEntry {
  std::string className;
  int32_t count = 0;
  float cumulativeFraction = 0.0f;
};

// The vehicle classes of a type distribution file with their weights.
class TypeDistribution {
 public:
  void Reset();
  // Reads a distribution file; on failure errorText says why.
  bool ReadFile(std::string path);

  std::string filePath;
  std::vector<DistributionEntry> entries;
  bool loaded = false;
  std::string errorText;
  int32_t entryCount = 0;
};

// The weighted class choice of many rows, made once per build: the cumulative fractions side by
// side, and a guide that gives for each of a power of two of equal slices of [0, 1) the first
// entry above the slice's start. A draw then starts at its slice's entry and rarely takes more
// than a step, as quick over ten thousand entries as over ten.
class DrawTable {
 public:
  explicit DrawTable(const TypeDistribution& distribution);
  // The entry of a weighted draw: the first whose cumulative fraction exceeds `draw`, else the
  // last. Needs at least one entry.
  std::size_t EntryForDraw(float draw) const;

 private:
  std::vector<float> fractions_;
  std::vector<uint32_t> guide_;
};

// Appends the entry of one data line, or removes every entry and returns false.
bool ParseDistributionLine(TypeDistribution& distribution, std::string_view line);
void ComputeCumulativeFractions(TypeDistribution& distribution);

}  // namespace tavrine
