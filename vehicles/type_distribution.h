#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The cumulative fractions of a distribution side by side, for the weighted class choice of many
// rows: each search then reads 4 bytes per entry rather than whole entries, and stays in the
// cache for large distributions. A copy, made once per build.
class DrawTable {
 public:
  explicit DrawTable(const TypeDistribution& distribution);
  // The entry of a weighted draw: the first whose cumulative fraction exceeds `draw`, else the
  // last. Needs at least one entry.
  std::size_t EntryForDraw(float draw) const;

 private:
  std::vector<float> fractions_;
};

// Appends the entry of one data line, or removes every entry and returns false.
bool ParseDistributionLine(TypeDistribution& distribution, std::string_view line);
void ComputeCumulativeFractions(TypeDistribution& distribution);
