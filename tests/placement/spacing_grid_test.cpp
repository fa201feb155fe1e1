#include "placement/spacing_grid.h"

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tavrine {

namespace {

struct GridCase {
  std::string name;
  MapRange range;
  double spacing;
  int64_t expected;  // what the grid is sized for
  int32_t points;    // points offered
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

class SpacingGridTest : public ::testing::TestWithParam<GridCase> {};

// The grid answers as a walk over every point kept so far would, whatever its cell size: points
// are offered at random (a fixed seed), kept when the grid says they are clear, and each answer
// is checked against the walk.
TEST_P(SpacingGridTest, AnswersAsAWalkOverEveryPoint) {
  const GridCase& c = GetParam();
  SpacingGrid grid(c.range, c.spacing, c.expected);
  std::mt19937 random(20261215);
  // A little beyond the range too: written coordinates can round past its edge.
  std::uniform_real_distribution<double> x(c.range.xMin - 0.005, c.range.xMax + 0.005);
  std::uniform_real_distribution<double> y(c.range.yMin - 0.005, c.range.yMax + 0.005);
  std::vector<std::pair<double, double>> kept;
  int32_t refused = 0;
  for (int32_t i = 0; i < c.points; ++i) {
    const double px = x(random), py = y(random);
    bool clear = true;
    for (const auto& [kx, ky] : kept) {
      if ((kx - px) * (kx - px) + (ky - py) * (ky - py) < c.spacing * c.spacing) clear = false;
    }
    ASSERT_EQ(grid.IsClear(px, py), clear) << "point " << i;
    if (clear) {
      grid.Add(px, py);
      kept.emplace_back(px, py);
    } else {
      ++refused;
    }
  }
  // Both answers came up, so the check above saw each of them.
  EXPECT_GT(refused, 0);
  EXPECT_GT(kept.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, SpacingGridTest,
    ::testing::Values(GridCase{"cells_of_the_spacing", {0, 1000, 0, 1000}, 40.0, 600, 2000},
                      // Far more cells of the spacing than the budget: wider cells.
                      GridCase{"tiny_spacing", {0, 100, 0, 100}, 0.5, 100, 2000},
                      GridCase{"near_the_range", {0, 100, 0, 100}, 60.0, 10, 50},
                      GridCase{"a_line", {0, 1000, 5, 5}, 10.0, 200, 1000},
                      GridCase{"negative_corner", {-500, -100, -300, 300}, 25.0, 400, 2000}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

TEST(SpacingGridEdgeTest, PointsExactlyTheSpacingApartAreClear) {
  SpacingGrid grid({0, 100, 0, 100}, 8.0, 10);
  grid.Add(50.0, 50.0);
  EXPECT_TRUE(grid.IsClear(58.0, 50.0));
  EXPECT_TRUE(grid.IsClear(50.0, 42.0));
  EXPECT_FALSE(grid.IsClear(57.99, 50.0));
  EXPECT_FALSE(grid.IsClear(55.0, 55.0));  // 7.07 away
}

}  // namespace

}  // namespace tavrine
