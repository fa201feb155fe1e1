#include "vehicles/type_distribution.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "config/line_reader.h"
#include "config/number_text.h"
#include "vehicles/existing_path.h"
#include "vehicles/vehicle_messages.h"

namespace {

constexpr std::string_view kEndLine = "];";

}  // namespace

void TypeDistribution::Reset() {
  filePath.clear();
  entries.clear();
  loaded = false;
  errorText.clear();
  entryCount = 0;
}

bool TypeDistribution::ReadFile(std::string path) {
  Reset();
  if (!RecordExistingPath(std::move(path), filePath, errorText)) {
    return false;
  }
  LineReader reader(filePath);
  // A folder or an unreadable file reads as a file without lines.
  if (reader.IsOpen()) {
    reader.ReadLine();  // The header line says nothing the reader needs.
    while (!reader.AtEnd()) {
      const std::string line = reader.ReadLine();
      if (line == kEndLine) {
        break;
      }
      if (!ParseDistributionLine(*this, line)) {
        reader.Close();
        errorText = std::string(vehicle_messages::kErrorParsingDataLine) + line;
        return false;
      }
    }
  }
  entryCount = static_cast<int32_t>(entries.size());
  if (entryCount < 1) {
    reader.Close();
    errorText = vehicle_messages::kNoValidVehicleSpecs;
    return false;
  }
  ComputeCumulativeFractions(*this);
  loaded = true;
  reader.Close();
  return true;
}

DrawTable::DrawTable(const TypeDistribution& distribution) {
  fractions_.reserve(distribution.entries.size());
  for (const DistributionEntry& entry : distribution.entries) {
    fractions_.push_back(entry.cumulativeFraction);
  }
}

std::size_t DrawTable::EntryForDraw(float draw) const {
  // The fractions never decrease, so the first one above the draw is a binary search away.
  const auto above = std::upper_bound(fractions_.begin(), fractions_.end(), draw);
  if (above == fractions_.end()) {
    return fractions_.size() - 1;
  }
  return static_cast<std::size_t>(std::distance(fractions_.begin(), above));
}

bool ParseDistributionLine(TypeDistribution& distribution, std::string_view line) {
  const std::size_t q1 = line.find('"');
  const std::size_t q2 = q1 == std::string_view::npos ? q1 : line.find('"', q1 + 1);
  const std::size_t comma = line.find(',');
  const std::size_t bracket = line.find(']');
  const bool wellFormed = q2 != std::string_view::npos && comma != std::string_view::npos &&
                          bracket != std::string_view::npos && q2 >= q1 + 3 && bracket > comma;
  if (wellFormed) {
    const std::string_view className = line.substr(q1 + 1, q2 - q1 - 1);
    const int32_t count = ParseInt(line.substr(comma + 1, bracket - comma - 1));
    // The class name ends up inside a single-quoted SQL string, where a backslash is an escape.
    if (count >= 1 && className.find('\\') == std::string_view::npos) {
      distribution.entries.push_back({std::string(className), count, 0.0f});
      return true;
    }
  }
  distribution.entries.clear();
  return false;
}

void ComputeCumulativeFractions(TypeDistribution& distribution) {
  // Summed in 64 bits: the counts of a long file may add up beyond the 32-bit range.
  int64_t total = 0;
  for (const DistributionEntry& entry : distribution.entries) {
    total += entry.count;
  }
  const float totalAsReal = static_cast<float>(total);
  float runningSum = 0.0f;
  for (DistributionEntry& entry : distribution.entries) {
    const float share = static_cast<float>(entry.count) / totalAsReal;
    runningSum += share;
    entry.cumulativeFraction = runningSum;
  }
}
