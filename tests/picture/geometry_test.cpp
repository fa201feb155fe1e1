/*
 * Checks the arithmetic between map units and picture pixels without drawing anything. A subject,
 * a picture size and a view make a MapTransform, which converts points both ways; zooming and
 * panning return a new view, so a new transform has to be made from it. The hit tests take a
 * collector and a transform together, and the transform must be built from that collector's
 * subject for the pointer and the marks to agree. Axis ticks stand apart and need just a range and
 * a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "picture/axis_ticks.h"
#include "picture/hit_test.h"
#include "picture/map_transform.h"
#include "picture/placement_collector.h"
#include "tests/picture/picture_test_support.h"

namespace tavrine {

namespace {

TEST(MapTransform, ToMapUndoesToScreenAtAnyView) {
  const PictureSubject subject = SquareMapSubject();
  for (const MapView& view : {MapView{}, MapView{3.5, -120.0, 42.0}, MapView{0.5, 10.0, 10.0}}) {
    const MapTransform transform(subject, kSize, view);
    const ScreenPoint map = transform.ToMap(transform.ToScreen(123.0, 876.0));
    EXPECT_NEAR(map.x, 123.0, 1e-9);
    EXPECT_NEAR(map.y, 876.0, 1e-9);
  }
}

// The plot area of this size is taller than wide: the square map spans its width.
TEST(MapTransform, WholeMapFitsThePlotAreaCentred) {
  const MapTransform transform(SquareMapSubject(), kSize, {});
  const ScreenRect& plot = transform.Layout().plot;
  ASSERT_LT(plot.width, plot.height);
  const ScreenPoint northWest = transform.ToScreen(0.0, 1000.0);
  const ScreenPoint southEast = transform.ToScreen(1000.0, 0.0);
  EXPECT_NEAR(northWest.x, plot.left, 1e-9);
  EXPECT_NEAR(southEast.x, plot.Right(), 1e-9);
  // Screen y grows downward, so these are the gaps above and below the map; equal gaps mean it is
  // centred on the longer side.
  EXPECT_NEAR(northWest.y - plot.top, plot.Bottom() - southEast.y, 1e-9);
}

TEST(MapTransform, MapWithoutWidthStillGetsAScale) {
  PictureSubject subject = SquareMapSubject();
  // Width and height are both 0, so dividing the plot size by the map size would give an infinite
  // scale.
  subject.mapBounds = {50.0f, 50.0f, 0.0f, 0.0f};
  subject.chosenRect = subject.mapBounds;
  const MapTransform transform(subject, kSize, {});
  EXPECT_TRUE(std::isfinite(transform.PixelsPerUnit()));
  EXPECT_GT(transform.PixelsPerUnit(), 0.0);
  EXPECT_TRUE(transform.Layout().plot.Contains(transform.ToScreen(50.0, 0.0)));
}

TEST(MapView, ZoomKeepsThePointUnderThePointerPanMovesEverything) {
  const PictureSubject subject = SquareMapSubject();
  const ScreenPoint pointer{150.0, 90.0};
  MapView view;
  // Taken once, before the loop, so each later view is held against the first one and drift from
  // repeated zooming would add up and show.
  const ScreenPoint before = MapTransform(subject, kSize, view).ToMap(pointer);
  for (const double factor : {1.25, 1.25, 0.5, 3.0}) {
    view = ZoomedAbout(view, pointer, factor);
    const ScreenPoint after = MapTransform(subject, kSize, view).ToMap(pointer);
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
  }
  // The zoom passes through 1.25, 1.5625 and 0.78125 to 2.34375. Factors multiply like this only
  // while each step stays within the zoom limits.
  EXPECT_NEAR(view.zoom, 1.25 * 1.25 * 0.5 * 3.0, 1e-12);
  const ScreenPoint start = MapTransform(subject, kSize, view).ToScreen(500.0, 500.0);
  const ScreenPoint moved =
      MapTransform(subject, kSize, Panned(view, 7.0, -3.0)).ToScreen(500.0, 500.0);
  // Panning counts in pixels, whatever the zoom: at 2.34375 a pan of 7 still moves the picture by
  // 7, not by 16.4.
  EXPECT_NEAR(moved.x - start.x, 7.0, 1e-9);
  EXPECT_NEAR(moved.y - start.y, -3.0, 1e-9);
}

// Hiding the background is the operator's choice: zoom, pan and Whole Map keep it.
TEST(MapView, EveryChangeOfViewKeepsTheBackgroundHidden) {
  const MapView hidden = WithBackground(ZoomedAbout({}, {10.0, 20.0}, 2.0), false);
  EXPECT_EQ(hidden.zoom, 2.0);
  EXPECT_FALSE(ZoomedAbout(hidden, {40.0, 30.0}, 1.25).showBackground);
  EXPECT_FALSE(Panned(hidden, 5.0, 5.0).showBackground);
  const MapView whole = WholeMap(hidden);
  EXPECT_FALSE(whole.showBackground);
  EXPECT_EQ(whole.zoom, 1.0);
  EXPECT_EQ(whole.panX, 0.0);
  EXPECT_EQ(whole.panY, 0.0);
  EXPECT_TRUE(WithBackground(whole, true).showBackground);
}

TEST(MapView, ZoomStaysWithinItsLimits) {
  // A factor beyond the limits is cut to the limit itself, not refused, hence the exact
  // comparison.
  EXPECT_EQ(ZoomedAbout({}, {0.0, 0.0}, 1e9).zoom, kMaxZoom);
  EXPECT_EQ(ZoomedAbout({}, {0.0, 0.0}, 1e-9).zoom, kMinZoom);
}

TEST(AxisTicks, RoundStepsWithTheDecimalsTheyNeed) {
  // The second case runs from high to low and still gives rising labels. The cases ending at 0.05
  // need a plain 0.0, without a minus sign, after negative ticks.
  const struct {
    double from, to;
    // Limits the steps rather than the labels: 0 to 1000 with 5 gives steps of 200 and six labels.
    // In 0 to 1 with 4, steps of 0.2 would make five, so the step becomes 0.5.
    int maxTicks;
    std::vector<std::string> labels;
  } cases[] = {
      {0.0, 1000.0, 5, {"0", "200", "400", "600", "800", "1000"}},
      {1000.0, 0.0, 5, {"0", "200", "400", "600", "800", "1000"}},
      {0.0, 1.0, 4, {"0.0", "0.5", "1.0"}},
      {-15.0, 15.0, 3, {"-10", "0", "10"}},
      {-0.3, 0.05, 3, {"-0.2", "0.0"}},
      {-0.3, 0.05, 4, {"-0.3", "-0.2", "-0.1", "0.0"}},
      {1234.5, 15360.0, 3, {"5000", "10000", "15000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    std::vector<std::string> labels;
    for (const AxisTick& tick : AxisTicks(c.from, c.to, c.maxTicks)) labels.push_back(tick.label);
    EXPECT_EQ(labels, c.labels);
  }
}

TEST(AxisTicks, NoTicksForAnEmptyOrUnboundedRange) {
  EXPECT_TRUE(AxisTicks(5.0, 5.0, 5).empty());
  EXPECT_TRUE(AxisTicks(0.0, std::numeric_limits<double>::infinity(), 5).empty());
  // Comparisons with NaN are false, so a plain test for from being equal to or above to would let
  // this range through.
  EXPECT_TRUE(AxisTicks(std::numeric_limits<double>::quiet_NaN(), 1.0, 5).empty());
}

TEST(HitTest, FindsTheNearestMarkUnderThePointerAndDescribesIt) {
  PlacementCollector collector(SquareMapSubject());
  VehiclePlacement lorry = PlacementAt(500.0f, 400.0f, 1, 187);
  lorry.objectId = 17;
  lorry.classIndex = 1;
  collector.Add(PlacementAt(503.0f, 400.0f, 0));
  collector.Add(lorry);
  const MapView view = ZoomedAbout({}, {200.0, 150.0}, 4.0);
  const MapTransform transform(collector.Subject(), kSize, view);
  const ScreenPoint at = transform.ToScreen(500.0, 400.0);

  // The pointer is about 2.2 pixels from the lorry, on the side away from the other mark, which
  // lies 3 map units east. The lorry was added second, so taking the first mark in reach would
  // fail.
  const auto hit = MarkAt(collector, transform, {at.x - 2.0, at.y + 1.0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->objectId, 17);
  EXPECT_EQ(DescribeMark(collector, *hit), "Lorry, object ID 17, at 500.00, 400.00, direction 187");
  EXPECT_FALSE(MarkAt(collector, transform, {at.x - 20.0, at.y}).has_value());
}

TEST(HitTest, NoMarkOutsideThePlotAreaNoneInTheDensityView) {
  PlacementCollector collector(SquareMapSubject(), 1);
  collector.Add(PlacementAt(500.0f, 400.0f, 0));
  // Panned so that the mark sits under the legend.
  const MapView panned = Panned({}, 250.0, 0.0);
  const MapTransform transform(collector.Subject(), kSize, panned);
  EXPECT_FALSE(MarkAt(collector, transform, transform.ToScreen(500.0, 400.0)).has_value());
  // A second placement goes past the limit of 1 and turns the picture to density. The pointer is
  // now inside the plot area, so the pan no longer explains the miss.
  collector.Add(PlacementAt(500.0f, 400.0f, 0));
  const MapTransform plain(collector.Subject(), kSize, {});
  EXPECT_FALSE(MarkAt(collector, plain, plain.ToScreen(500.0, 400.0)).has_value());
}

TEST(HitTest, DensityCellUnderThePointerTellsItsCountAndPlace) {
  PlacementCollector collector(SquareMapSubject(), 0);
  for (int i = 0; i < 12; ++i) collector.Add(PlacementAt(500.0f, 400.0f, 0));
  const MapTransform transform(collector.Subject(), kSize, {});
  const auto hit = DensityCellAt(collector, transform, transform.ToScreen(500.0, 400.0));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->count, 12u);
  // The chosen rectangle starts at x 200 and ends at y 700. Column (500 - 200) / 2.34375 = 128
  // starts exactly at 500, and row 128, counted down from the north, has its upper edge exactly at
  // 400, so the comparisons must allow equality.
  EXPECT_LE(hit->cell.xMin, 500.0f);
  EXPECT_GE(hit->cell.xMax, 500.0f);
  EXPECT_LE(hit->cell.yMin, 400.0f);
  EXPECT_GE(hit->cell.yMax, 400.0f);
  // 600 map units in 256 cells: 2.34375 units each, and 500 and 400 fall on cell edges.
  EXPECT_EQ(DescribeCell(*hit), "12 vehicles in 500.00..502.34, 397.66..400.00");
  // On the map but outside the chosen rectangle, which the grid covers.
  EXPECT_FALSE(DensityCellAt(collector, transform, transform.ToScreen(50.0, 50.0)).has_value());
}

}  // namespace

}  // namespace tavrine
