#include "vehicles/type_distribution.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "config/line_reader.h"
#include "config/number_text.h"
#include "vehicles/existing_path.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/vehicle_messages.h"

namespace tavrine {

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

namespace {

// More slices than entries keeps the walk from a slice's entry short; past a million slices the
// guide would outgrow the cache that it is there to spare.
constexpr std::size_t kMostSlices = std::size_t{1} << 20;

// The first of `fractions` above `value`, or their count.
std::size_t FirstAbove(const std::vector<float>& fractions, float value) {
  return static_cast<std::size_t>(std::distance(
      fractions.begin(), std::upper_bound(fractions.begin(), fractions.end(), value)));
}

}  // namespace

DrawTable::DrawTable(const TypeDistribution& distribution) {
  fractions_.reserve(distribution.entries.size());
  for (const DistributionEntry& entry : distribution.entries) {
    fractions_.push_back(entry.cumulativeFraction);
  }
  const std::size_t slices =
      std::min(std::bit_ceil(std::max<std::size_t>(fractions_.size(), 1)), kMostSlices);
  guide_.resize(slices);
  for (std::size_t slice = 0; slice < slices; ++slice) {
    // slice / slices is exact in single precision: a power of two divides it.
    const float start = static_cast<float>(slice) / static_cast<float>(slices);
    guide_[slice] = static_cast<uint32_t>(FirstAbove(fractions_, start));
  }
}

std::size_t DrawTable::EntryForDraw(float draw) const {
  const std::size_t last = fractions_.size() - 1;
  if (!(draw >= 0.0f)) {
    // Below every slice (or not a number): the plain search.
    return std::min(FirstAbove(fractions_, draw), last);
  }
  // The fractions never decrease: from the first entry above the slice's start, which lies at or
  // below the draw, the first entry above the draw is a short walk away.
  const auto slices = static_cast<float>(guide_.size());
  const float scaled = draw * slices;  // exact: a power of two
  const std::size_t slice = scaled < slices ? static_cast<std::size_t>(scaled) : guide_.size() - 1;
  std::size_t entry = guide_[slice];
  while (entry < last && !(draw < fractions_[entry])) ++entry;
  return std::min(entry, last);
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
    // The class name is written into a single-quoted SQL string as it stands.
    if (count >= 1 && FitsSqlString(className)) {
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

}  // namespace tavrine
