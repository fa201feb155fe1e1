#include "commands/class_draw.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "placement/spot_pool.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// A distribution of classes with these counts, its fractions summed as a read file's are.
TypeDistribution DistributionOf(const std::vector<int32_t>& counts) {
  TypeDistribution distribution;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    distribution.entries.push_back({"Class_" + std::to_string(c), counts[c], 0.0f});
  }
  ComputeCumulativeFractions(distribution);
  return distribution;
}

// Draws in small steps from 0 to 1, and either side of every cumulative fraction, where an entry
// ends and the next begins.
std::vector<float> DrawsAcross(const TypeDistribution& distribution) {
  std::vector<float> draws;
  for (int step = 0; step <= 1000; ++step) draws.push_back(static_cast<float>(step) / 1000.0f);
  for (const DistributionEntry& entry : distribution.entries) {
    draws.push_back(std::nextafter(entry.cumulativeFraction, 0.0f));
    draws.push_back(entry.cumulativeFraction);
  }
  return draws;
}

std::set<std::size_t> EntriesDrawn(const ClassDraw& draw, const std::vector<float>& draws) {
  std::set<std::size_t> entries;
  for (const float d : draws) entries.insert(draw.EntryForDraw(d));
  return entries;
}

// With no class that can run out, each draw gives the draw table's entry, so the plain build
// writes the rows it always has; a class drawn beyond its count stays open.
TEST(ClassDrawTest, OpenDrawGivesTheDrawTablesEntryAndNeverCloses) {
  const std::vector<std::vector<int32_t>> distributions = {
      {1}, {5, 2, 1}, {3, 250000, 1, 7, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
  for (const std::vector<int32_t>& counts : distributions) {
    SCOPED_TRACE(counts.size());
    const TypeDistribution distribution = DistributionOf(counts);
    const DrawTable table(distribution);
    ClassDraw draw(distribution);
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
      for (int32_t taken = 0; taken <= counts[entry] && taken < 10; ++taken) draw.Took(entry);
    }
    ASSERT_TRUE(draw.AnyOpen());
    for (const float d : DrawsAcross(distribution)) {
      EXPECT_EQ(draw.EntryForDraw(d), table.EntryForDraw(d)) << "draw " << d;
    }
  }
}

// With the counts as limits, a class whose count is used up is never drawn again, whatever the
// draw, and the draw says when none is left.
TEST(ClassDrawTest, LimitedDrawNeverGivesAClosedClass) {
  const TypeDistribution distribution = DistributionOf({2, 1, 3});
  const VehicleSpecData noTypes;
  const SpotPool noSpots;
  ClassDraw draw(LimitedClassDraw(distribution, noTypes, true, {}, noSpots));
  const std::vector<float> draws = DrawsAcross(distribution);
  EXPECT_EQ(EntriesDrawn(draw, draws), (std::set<std::size_t>{0, 1, 2}));
  draw.Took(1);
  EXPECT_EQ(EntriesDrawn(draw, draws), (std::set<std::size_t>{0, 2}));
  draw.Took(0);
  draw.Took(0);
  EXPECT_EQ(EntriesDrawn(draw, draws), (std::set<std::size_t>{2}));
  draw.Took(2);
  draw.Took(2);
  ASSERT_TRUE(draw.AnyOpen());
  draw.Took(2);
  EXPECT_FALSE(draw.AnyOpen());
}

}  // namespace

}  // namespace tavrine
