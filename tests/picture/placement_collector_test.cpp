/*
 * Checks what PlacementCollector holds as placements arrive, and what the legend and mark styles
 * make of it. Up to its mark limit the collector keeps a mark per placement; the first one past
 * the limit makes it drop the marks and show a density grid that counts the earlier placements
 * too. Tests pick the mode through the limit: 0 gives density from the first placement, a small
 * number forces the switch midway. The legend tests read totals from the collector in both modes,
 * and the style tests need only a list of TYPEs.
 */
#include "picture/placement_collector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "picture/legend.h"
#include "tests/picture/picture_test_support.h"

namespace tavrine {

namespace {

// The start value is int64_t{0} because std::accumulate sums in the type of its start value; a
// plain 0 would sum in int.
int64_t LegendTotal(const std::vector<LegendEntry>& entries) {
  return std::accumulate(entries.begin(), entries.end(), int64_t{0},
                         [](int64_t sum, const LegendEntry& entry) { return sum + entry.count; });
}

// Sums every cell, so a placement that was lost or counted twice at the switch to density changes
// the total.
uint64_t GridTotal(const DensityGrid& grid) {
  uint64_t total = 0;
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t column = 0; column < grid.Columns(); ++column) total += grid.CountAt(column, row);
  }
  return total;
}

TEST(PlacementCollector, KeepsEveryMarkUpToTheLimitThenOnlyTheDensityGrid) {
  PlacementCollector collector(SquareMapSubject(), 10);
  for (int i = 0; i < 10; ++i) collector.Add(PlacementAt(300.0f + i, 400.0f, i % 3));
  EXPECT_FALSE(collector.ShowsDensity());
  ASSERT_EQ(collector.Marks().size(), 10u);
  EXPECT_EQ(collector.Marks()[9].x, 309.0f);
  // Taken while the ten marks are still held, to compare with the memory left after they are
  // dropped.
  const std::size_t heldWithMarks = collector.HeldBytes();

  // The eleventh placement is the first past the limit of 10. The grid must then hold all 11, not
  // just the new one.
  collector.Add(PlacementAt(500.0f, 500.0f, 0));
  EXPECT_TRUE(collector.ShowsDensity());
  EXPECT_TRUE(collector.Marks().empty());
  EXPECT_LT(collector.HeldBytes(), heldWithMarks);
  EXPECT_EQ(collector.Count(), 11);
  EXPECT_EQ(GridTotal(collector.Density()), 11u);
}

TEST(PlacementCollector, HeldMemoryStaysTheSamePastTheLimit) {
  PlacementCollector collector(SquareMapSubject(), 100);
  // The loop includes 100, so it adds 101 placements and ends just past the limit.
  for (int i = 0; i <= 100; ++i) collector.Add(PlacementAt(200.0f + i, 100.0f + i, i % 3));
  const std::size_t heldAtSwitch = collector.HeldBytes();
  // Here i % 4 - 1 runs from -1 to 2, so unknown TYPEs are counted as well. The grid total is 101
  // + 300000 = 300101.
  for (int i = 0; i < 300000; ++i) {
    collector.Add(PlacementAt(200.0f + static_cast<float>(i % 600),
                              100.0f + static_cast<float>(i % 577), i % 4 - 1));
  }
  EXPECT_EQ(collector.HeldBytes(), heldAtSwitch);
  EXPECT_EQ(GridTotal(collector.Density()), 300101u);
}

TEST(PlacementCollector, DensityGridCoversTheChosenRectangleNorthRowFirst) {
  PlacementCollector collector(SquareMapSubject(), 0);
  const DensityGrid& grid = collector.Density();
  // The chosen rectangle is square, so the cells are too.
  EXPECT_EQ(grid.Columns(), DensityGrid::kCellsOnLongSide);
  EXPECT_EQ(grid.Rows(), DensityGrid::kCellsOnLongSide);
  // Row 0 is the northern edge, where y is largest, so y = 700 falls in the first row.
  collector.Add(PlacementAt(200.0f, 700.0f, 0));     // north-west corner
  // The far edges belong to the grid: scaled to cells they land one past the last index and have
  // to be pulled back.
  collector.Add(PlacementAt(800.0f, 100.0f, 1));     // south-east corner: the last cell
  collector.Add(PlacementAt(-5000.0f, 9000.0f, 1));  // outside: the nearest cell
  EXPECT_EQ(grid.CountAt(0, 0), 2u);
  EXPECT_EQ(grid.CountAt(grid.Columns() - 1, grid.Rows() - 1), 1u);
  EXPECT_EQ(grid.MaxCount(), 2u);
}

TEST(PlacementCollector, DensityGridOfAFlatRectangleHasOneRow) {
  PictureSubject subject = SquareMapSubject();
  // South and north are both 300, so the height is zero; the grid still needs one row to count in.
  subject.chosenRect = {0.0f, 1000.0f, 300.0f, 300.0f};
  PlacementCollector collector(subject, 0);
  EXPECT_EQ(collector.Density().Columns(), DensityGrid::kCellsOnLongSide);
  EXPECT_EQ(collector.Density().Rows(), 1);
  // 999 of 1000 lies within the last column's share of the width.
  collector.Add(PlacementAt(999.0f, 300.0f, 0));
  EXPECT_EQ(collector.Density().CountAt(DensityGrid::kCellsOnLongSide - 1, 0), 1u);
}

TEST(PlacementCollector, DensityCellMixesTheTypeColoursOfItsPlacements) {
  PlacementCollector collector(SquareMapSubject(), 0);
  // All three share one cell, two of TYPE 0 and one of TYPE 1, so the mix weighs the colours 2 to
  // 1 and rounds down.
  collector.Add(PlacementAt(500.0f, 500.0f, 0));
  collector.Add(PlacementAt(500.0f, 500.0f, 0));
  collector.Add(PlacementAt(500.0f, 500.0f, 1));
  const DensityGrid& grid = collector.Density();
  const Rgb a = collector.StyleOf(0).colour, b = collector.StyleOf(1).colour;
  const Rgb mixed = grid.MixedColourAt(grid.ColumnOf(500.0f), grid.RowOf(500.0f));
  EXPECT_EQ(mixed.red, (2 * a.red + b.red) / 3);
  EXPECT_EQ(mixed.green, (2 * a.green + b.green) / 3);
  EXPECT_EQ(mixed.blue, (2 * a.blue + b.blue) / 3);
}

TEST(Legend, CountsAddUpToTheVehiclesInMarksAndInDensity) {
  // Nine vehicles stay under the limit of 1000 and pass the limit of 5, so the same counts are
  // checked with marks and with density.
  for (const int64_t markLimit : {int64_t{1000}, int64_t{5}}) {
    SCOPED_TRACE(markLimit);
    PlacementCollector collector(SquareMapSubject(), markLimit);
    // Index 7 names no TYPE: it counts with the vehicles whose TYPE is unknown.
    const std::vector<int32_t> typeIndexes = {0, 0, 1, 2, 2, 2, -1, 7, 0};
    for (const int32_t typeIndex : typeIndexes)
      collector.Add(PlacementAt(500.0f, 400.0f, typeIndex));
    const std::vector<LegendEntry> entries = LegendEntries(collector);
    // Three TYPEs and the row for unknown ones: 3 + 1 + 3 + 2 = 9.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(LegendTotal(entries), 9);
    EXPECT_EQ(entries[0].label, "CARS");
    EXPECT_EQ(entries[0].count, 3);
    EXPECT_EQ(entries[1].count, 1);
    EXPECT_EQ(entries[2].label, "BIKE (bike)");
    EXPECT_EQ(entries[2].count, 3);
    EXPECT_EQ(entries[3].label, "no TYPE");
    EXPECT_EQ(entries[3].count, 2);
  }
}

TEST(Legend, ListsEveryTypeEvenWithoutVehiclesAndNoUnknownRowWithoutUnknowns) {
  PlacementCollector collector(SquareMapSubject());
  collector.Add(PlacementAt(500.0f, 400.0f, 1));
  const std::vector<LegendEntry> entries = LegendEntries(collector);
  // No fourth row, since the only vehicle has a known TYPE.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].count, 0);
  EXPECT_EQ(LegendTotal(entries), 1);
}

TEST(MarkStyle, BikesAndUnknownTypesLookApartFromTheOthers) {
  const PictureSubject subject = SquareMapSubject();
  const MarkStyle cars = StyleOfType(subject.types, 0);
  const MarkStyle trucks = StyleOfType(subject.types, 1);
  const MarkStyle bikes = StyleOfType(subject.types, 2);
  const MarkStyle unknown = StyleOfType(subject.types, -1);
  EXPECT_NE(cars.colour, trucks.colour);
  EXPECT_EQ(cars.shape, MarkShape::kArrow);
  EXPECT_EQ(bikes.shape, MarkShape::kBikeDiamond);
  EXPECT_EQ(bikes.colour, picture_colours::kBike);
  EXPECT_EQ(unknown.shape, MarkShape::kUnknownCross);
  // Index 3 is one past the last of the three TYPEs and is treated like -1.
  EXPECT_EQ(StyleOfType(subject.types, 3).shape, MarkShape::kUnknownCross);
}

TEST(MarkStyle, ManyTypesGetDifferentColoursFromEachOtherAndTheFurniture) {
  std::vector<PictureType> types(40);
  for (int t = 0; t < 40; ++t) types[t].name = "T" + std::to_string(100 + t);
  const std::vector<Rgb> furniture = {picture_colours::kMapFill, picture_colours::kChosenRect,
                                      picture_colours::kBike, picture_colours::kUnknownType};
  for (int32_t t = 0; t < 40; ++t) {
    const Rgb colour = StyleOfType(types, t).colour;
    for (const Rgb& other : furniture) EXPECT_NE(colour, other) << t;
    // Comparing only with lower indexes covers each pair once.
    for (int32_t u = 0; u < t; ++u)
      EXPECT_NE(colour, StyleOfType(types, u).colour) << t << " " << u;
  }
}

}  // namespace

}  // namespace tavrine
