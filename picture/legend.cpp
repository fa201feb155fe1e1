/*
 * Turns a collector's counts and styles into legend rows in the order of the subject's types, zero
 * counts included. Index -1 stands for vehicles without a TYPE and adds a last row only when its
 * count is above zero.
 */
#include "picture/legend.h"

#include <cstddef>

namespace tavrine {

std::vector<LegendEntry> LegendEntries(const PlacementCollector& collector) {
  const std::vector<PictureType>& types = collector.Subject().types;
  std::vector<LegendEntry> entries;
  entries.reserve(types.size() + 1);
  for (std::size_t t = 0; t < types.size(); ++t) {
    const auto typeIndex = static_cast<int32_t>(t);
    entries.push_back({types[t].isBike ? types[t].name + " (bike)" : types[t].name,
                       collector.TypeCount(typeIndex), collector.StyleOf(typeIndex)});
  }
  if (collector.TypeCount(-1) > 0) {
    entries.push_back({"no TYPE", collector.TypeCount(-1), collector.StyleOf(-1)});
  }
  return entries;
}

}  // namespace tavrine
