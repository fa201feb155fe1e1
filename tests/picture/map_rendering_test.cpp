/*
 * Renders whole pictures into memory and reads pixels back to check what was drawn where. A
 * collector is filled first, with placements and sometimes a background, then RenderPixels draws
 * it for a size and a view, and Pixels looks up or counts colours. Expected places mostly come
 * from a MapTransform of the same subject, size and view, so these must match the rendering or the
 * wrong pixels are read. Expected colours come from the collector's own styles and the shared
 * picture colours, so a new palette does not break the tests as long as its colours stay distinct.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/background_image.h"
#include "picture/map_transform.h"
#include "picture/picture_output.h"
#include "picture/placement_collector.h"
#include "tests/picture/picture_test_support.h"

namespace tavrine {

namespace {

// Fixes the size at kSize, so positions looked up in the result must come from a layout or
// transform of kSize too.
Pixels Render(const PlacementCollector& collector, const MapView& view = {}) {
  return Pixels(RenderPixels(collector, kSize, view), kSize);
}

struct CornerCase {
  const char* name;
  float x;
  float y;
  bool west;
  bool north;
};

class VehicleAtMapCorner : public testing::TestWithParam<CornerCase> {};

// Marks sit 20 map units inside the corners, so that the plot area's edge cuts none of them.
INSTANTIATE_TEST_SUITE_P(Corners, VehicleAtMapCorner,
                         testing::Values(CornerCase{"northWest", 20.0f, 980.0f, true, true},
                                         CornerCase{"northEast", 980.0f, 980.0f, false, true},
                                         CornerCase{"southWest", 20.0f, 20.0f, true, false},
                                         CornerCase{"southEast", 980.0f, 20.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected corner is worked out from the layout alone, not through MapTransform: a transform
// that swapped north and south would otherwise move the mark and the expectation together and go
// unnoticed.
TEST_P(VehicleAtMapCorner, LandsInTheMatchingCornerOfThePictureNorthUp) {
  const CornerCase& corner = GetParam();
  PlacementCollector collector(SquareMapSubject());
  collector.Add(PlacementAt(corner.x, corner.y, 0, 45));
  const Pixels pixels = Render(collector);
  ASSERT_FALSE(pixels.Empty());

  const ScreenRect plot = LayoutFor(kSize).plot;
  const Pixels::Found mark = pixels.Find(collector.StyleOf(0).colour, plot);
  ASSERT_GT(mark.count, 3);
  // The square map is centred in the plot area, as wide as its shorter side.
  const double half = std::min(plot.width, plot.height) / 2;
  const double centreX = plot.left + plot.width / 2, centreY = plot.top + plot.height / 2;
  // The 10 pixels of tolerance take in the mark's inset of 20 map units from the corner and the
  // uneven shape of the arrow, whose mean is not its centre.
  EXPECT_NEAR(mark.mean.x, corner.west ? centreX - half : centreX + half, 10.0);
  EXPECT_NEAR(mark.mean.y, corner.north ? centreY - half : centreY + half, 10.0);
}

TEST(MapRendering, TwoTypesGetTwoColoursBikesAndUnknownTypesTheirOwn) {
  PlacementCollector collector(SquareMapSubject());
  const struct {
    float x;
    // Index -1 stands for a vehicle whose TYPE is not known; it must still be drawn, in a colour
    // of its own.
    int32_t typeIndex;
  } vehicles[] = {{250.0f, 0}, {400.0f, 1}, {550.0f, 2}, {700.0f, -1}};
  for (const auto& vehicle : vehicles)
    collector.Add(PlacementAt(vehicle.x, 400.0f, vehicle.typeIndex));
  const Pixels pixels = Render(collector);
  const MapTransform transform(collector.Subject(), kSize, {});
  for (const auto& vehicle : vehicles) {
    SCOPED_TRACE(vehicle.typeIndex);
    const ScreenPoint at = transform.ToScreen(vehicle.x, 400.0f);
    for (const auto& other : vehicles) {
      // Searches around this vehicle for the colours of all four. A count of 0 for the others
      // shows both that no two styles share a colour and that neighbouring marks stay out of the
      // search radius.
      const int found = pixels.Find(collector.StyleOf(other.typeIndex).colour, at, 7).count;
      if (other.typeIndex == vehicle.typeIndex) {
        EXPECT_GT(found, 1);
      } else {
        EXPECT_EQ(found, 0) << "colour of TYPE index " << other.typeIndex;
      }
    }
  }
}

TEST(MapRendering, MarkPointsTheWayOfItsDirection) {
  for (const int32_t direction : {0, 90, 180, 270}) {
    SCOPED_TRACE(direction);
    PlacementCollector collector(SquareMapSubject());
    collector.Add(PlacementAt(500.0f, 400.0f, 0, direction));
    const Pixels pixels = Render(collector);
    const ScreenPoint centre = MapTransform(collector.Subject(), kSize, {}).ToScreen(500.0, 400.0);
    const Pixels::Found mark = pixels.Find(collector.StyleOf(0).colour, centre, 8);
    ASSERT_GT(mark.count, 3);
    // An arrow's broad tail lies behind its point, so its pixels gather on the side away from
    // its heading; headings turn clockwise from north, which is up.
    const double radians = direction * 3.14159265358979 / 180.0;
    // Projects the offset of the mean pixel onto the heading, which is (sin, -cos) on screen
    // because y grows downward. For 90 degrees this is mean.x - centre.x, negative when the tail
    // lies to the left; for 0 it is centre.y - mean.y, negative when the tail lies below.
    const double ahead =
        (mark.mean.x - centre.x) * std::sin(radians) - (mark.mean.y - centre.y) * std::cos(radians);
    EXPECT_LT(ahead, -0.3);
  }
}

struct EdgeCase {
  const char* name;
  float x;
  float y;
  // The inward direction is in screen terms: from the north edge it is +1 in y, which is down the
  // picture.
  double inwardX;
  double inwardY;
};

class ChosenRectangle : public testing::TestWithParam<EdgeCase> {};

INSTANTIATE_TEST_SUITE_P(Edges, ChosenRectangle,
                         testing::Values(EdgeCase{"west", 200.0f, 400.0f, 1.0, 0.0},
                                         EdgeCase{"east", 800.0f, 400.0f, -1.0, 0.0},
                                         EdgeCase{"north", 500.0f, 700.0f, 0.0, 1.0},
                                         EdgeCase{"south", 500.0f, 100.0f, 0.0, -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChosenRectangle, OutlineStandsOnItsEdgeMapFillEitherSide) {
  const EdgeCase& edge = GetParam();
  // Left without placements, so that no mark can cover the outline or the fill beside it.
  const PlacementCollector collector(SquareMapSubject());
  const Pixels pixels = Render(collector);
  const ScreenPoint on = MapTransform(collector.Subject(), kSize, {}).ToScreen(edge.x, edge.y);
  EXPECT_EQ(pixels.At(on), picture_colours::kChosenRect);
  // Four pixels off the line, on both sides, the plain map fill must show: the rectangle is an
  // outline and does not tint its inside.
  EXPECT_EQ(pixels.At({on.x + 4 * edge.inwardX, on.y + 4 * edge.inwardY}),
            picture_colours::kMapFill);
  EXPECT_EQ(pixels.At({on.x - 4 * edge.inwardX, on.y - 4 * edge.inwardY}),
            picture_colours::kMapFill);
}

TEST(MapRendering, KeepsTheMapsAspectRatio) {
  PictureSubject subject = SquareMapSubject();
  subject.mapBounds = {0.0f, 2000.0f, 0.0f, 500.0f};
  subject.chosenRect = subject.mapBounds;
  const MapTransform transform(subject, kSize, {});
  const ScreenPoint a = transform.ToScreen(0.0, 0.0), b = transform.ToScreen(2000.0, 500.0);
  // The map is 2000 by 500, so its width on screen must be four times its height. The y difference
  // is reversed because the southern point has the larger screen y.
  EXPECT_NEAR((b.x - a.x) / (a.y - b.y), 4.0, 1e-9);
}

// Each cell of the grid's north-west quarter holds two CARS, of the south-east quarter two
// TRUKs and of the north-east quarter one of each, so every cell is as full as the fullest.
TEST(MapRendering, DensityViewShadesCellsInTheirTypeColourMixedWhereTypesMeet) {
  PictureSubject subject = SquareMapSubject();
  // The density grid covers the chosen rectangle, so widening it to the whole map makes a cell
  // 1000 / cells units wide and lets the quarters of the grid match the quarters of the map.
  subject.chosenRect = subject.mapBounds;
  PlacementCollector collector(subject, 100);
  const int32_t cells = DensityGrid::kCellsOnLongSide;
  const float cell = 1000.0f / cells;
  for (int32_t row = 0; row < cells / 2; ++row) {
    for (int32_t column = 0; column < cells / 2; ++column) {
      // The half puts each placement in the middle of its cell, where float rounding cannot push
      // it into a neighbour. Adding 500 units moves it by half the grid, to the middle of another
      // cell.
      const float west = (column + 0.5f) * cell, east = west + 500.0f;
      const float north = 1000.0f - (row + 0.5f) * cell, south = north - 500.0f;
      collector.Add(PlacementAt(west, north, 0));
      collector.Add(PlacementAt(west, north, 0));
      collector.Add(PlacementAt(east, south, 1));
      collector.Add(PlacementAt(east, south, 1));
      collector.Add(PlacementAt(east, north, 0));
      collector.Add(PlacementAt(east, north, 1));
    }
  }
  ASSERT_TRUE(collector.ShowsDensity());
  const Pixels pixels = Render(collector);
  const MapTransform transform(subject, kSize, {});
  const Rgb cars = collector.StyleOf(0).colour, trucks = collector.StyleOf(1).colour;
  // Cells as full as the fullest are painted at full strength, so the TYPE colour can be compared
  // exactly, with no map fill showing through.
  EXPECT_EQ(pixels.At(transform.ToScreen(250.0, 750.0)), cars);
  EXPECT_EQ(pixels.At(transform.ToScreen(750.0, 250.0)), trucks);
  EXPECT_EQ(pixels.At(transform.ToScreen(250.0, 250.0)), picture_colours::kMapFill);
  const Rgb mixed = pixels.At(transform.ToScreen(750.0, 750.0));
  // One placement of each TYPE weighs both colours equally; the tolerance of 1 takes up rounding,
  // as the integer division here drops a half.
  EXPECT_NEAR(mixed.red, (cars.red + trucks.red) / 2, 1);
  EXPECT_NEAR(mixed.green, (cars.green + trucks.green) / 2, 1);
  EXPECT_NEAR(mixed.blue, (cars.blue + trucks.blue) / 2, 1);
}

// Zoomed in about a cell far enough that the pixel under the pointer shows that cell alone.
TEST(MapRendering, DensityViewShadesFullerCellsStronger) {
  const PictureSubject subject = SquareMapSubject();
  PlacementCollector collector(subject, 0);
  for (int i = 0; i < 50; ++i) collector.Add(PlacementAt(300.0f, 600.0f, 0));
  collector.Add(PlacementAt(700.0f, 200.0f, 0));
  const MapTransform unzoomed(subject, kSize, {});
  const auto shownAt = [&](double x, double y) {
    // Zooming about a point leaves it under the same pixel, so the anchor found in the unzoomed
    // picture can be read again in the zoomed one.
    const ScreenPoint anchor = unzoomed.ToScreen(x, y);
    return Render(collector, ZoomedAbout({}, anchor, 64.0)).At(anchor);
  };
  const Rgb cars = collector.StyleOf(0).colour, fill = picture_colours::kMapFill;
  EXPECT_EQ(shownAt(300.0, 600.0), cars);
  // One placement against the fullest cell's fifty: the colour over the map at a lower strength.
  const double alpha = 0.3 + 0.7 * std::log(2.0) / std::log(51.0);
  const Rgb faint = shownAt(700.0, 200.0);
  EXPECT_NEAR(faint.red, fill.red + alpha * (cars.red - fill.red), 2.0);
  EXPECT_NEAR(faint.green, fill.green + alpha * (cars.green - fill.green), 2.0);
  EXPECT_NEAR(faint.blue, fill.blue + alpha * (cars.blue - fill.blue), 2.0);
}

}  // namespace

namespace {

// The background lies stretched over the map bounds, north up: the image's top-left pixel at
// the north-west of the map, its bottom-right at the south-east.
TEST(BackgroundRenderingTest, ImageIsStretchedOverTheMapBoundsNorthUp) {
  PlacementCollector collector(SquareMapSubject());
  RgbaImage image;
  image.width = 2;
  image.height = 2;
  // Four bytes per pixel, red, green, blue, alpha, with the top row first: red and green above,
  // blue and yellow below.
  image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
  collector.SetBackground(MakeMapBackground(&image));
  const PictureSize size{};
  const MapTransform transform(collector.Subject(), size, MapView{});
  const Pixels shown(RenderPixels(collector, size), size);
  // Each pixel of the image spans 500 map units, with centres at 250 and 750. Points at 100 and
  // 900 lie outside the centres, where smoothing repeats the edge pixel, so the colours come out
  // unmixed.
  EXPECT_EQ(shown.At(transform.ToScreen(100.0, 900.0)), (Rgb{255, 0, 0}));
  EXPECT_EQ(shown.At(transform.ToScreen(900.0, 900.0)), (Rgb{0, 255, 0}));
  EXPECT_EQ(shown.At(transform.ToScreen(100.0, 100.0)), (Rgb{0, 0, 255}));
  EXPECT_EQ(shown.At(transform.ToScreen(900.0, 100.0)), (Rgb{255, 255, 0}));
  MapView hidden;
  // The collector keeps its image; the view alone decides whether it is drawn, and the map fill
  // takes its place.
  hidden.showBackground = false;
  const Pixels plain(RenderPixels(collector, size, hidden), size);
  EXPECT_EQ(plain.At(transform.ToScreen(100.0, 900.0)), picture_colours::kMapFill);
}

TEST(BackgroundRenderingTest, NoImageNoBackground) {
  EXPECT_EQ(MakeMapBackground(nullptr), nullptr);
  // An image with no size and no pixels counts as no image at all, the same as a null pointer.
  RgbaImage empty;
  EXPECT_EQ(MakeMapBackground(&empty), nullptr);
}

}  // namespace

namespace {

// A mark lies over the background, which shows around it.
TEST(BackgroundRenderingTest, MarksAreDrawnOverTheImage) {
  PlacementCollector collector(SquareMapSubject());
  RgbaImage image;
  image.width = 2;
  image.height = 2;
  image.rgba.assign(16, 60);
  // The fill above also set every alpha byte to 60. Raising each fourth byte to 255 makes the
  // image opaque, so its grey can be expected unchanged around the mark.
  for (int i = 3; i < 16; i += 4) image.rgba[i] = 255;
  collector.SetBackground(MakeMapBackground(&image));
  collector.Add(PlacementAt(500.0f, 500.0f, 0, 90));
  const Pixels pixels = Render(collector);
  const ScreenPoint at = MapTransform(collector.Subject(), kSize, {}).ToScreen(500.0, 500.0);
  EXPECT_GT(pixels.Find(collector.StyleOf(0).colour, at, 6).count, 3);
  // Twelve pixels from the centre is past the arrow, both below it and behind its tail, so the
  // image must show there.
  EXPECT_EQ(pixels.At({at.x, at.y + 12}), (Rgb{60, 60, 60}));
  EXPECT_EQ(pixels.At({at.x - 12, at.y}), (Rgb{60, 60, 60}));
}

// Picks out the pixels of dark text: all three channels must be low, so a strong colour with one
// high channel is not taken for a digit.
bool Dark(Rgb colour) {
  return colour.red < 128 && colour.green < 128 && colour.blue < 128;
}

// Each TYPE's row shows its mark at the left and its count at the right; a different count of
// one TYPE changes only its own count and the total's, in the counts' column.
TEST(LegendRendering, RowsShowTheirMarkAndCountAndOnlyTheCountsChangeWithThem) {
  const auto build = [](int cars) {
    PlacementCollector collector(SquareMapSubject());
    for (int i = 0; i < cars; ++i) collector.Add(PlacementAt(300.0f, 300.0f + i, 0));
    collector.Add(PlacementAt(600.0f, 600.0f, 1));
    return collector;
  };
  // The counts go from 3 to 8 and the total from 4 to 9. They stay one digit long, so no text
  // changes its width or shifts its neighbours.
  const PlacementCollector three = build(3), eight = build(8);
  const Pixels before = Render(three), after = Render(eight);
  const ScreenRect legend = LayoutFor(kSize).legend;
  const double rowHeight = 16.0;
  // These measures repeat the legend's layout and have to follow it. Row 0 lies above the TYPEs,
  // rows 1 to 3 hold them and row 4 the total; row 1 has its baseline at top + 16 - 4 + 16 = top +
  // 28.
  const auto baselineOf = [&](int row) { return legend.top + rowHeight - 4.0 + rowHeight * row; };
  const ScreenRect countColumn{legend.Right() - 40.0, 0.0, 40.0, 0.0};
  for (int type = 0; type < 3; ++type) {
    SCOPED_TRACE(type);
    const double baseline = baselineOf(type + 1);
    EXPECT_GT(
        before.Find(three.StyleOf(type).colour, ScreenPoint{legend.left + 7.0, baseline - 4.0}, 5)
            .count,
        1);
    int darkInCount = 0;
    for (int y = static_cast<int>(baseline - 10); y <= static_cast<int>(baseline); ++y) {
      for (int x = static_cast<int>(countColumn.left); x < static_cast<int>(legend.Right()); ++x) {
        darkInCount += Dark(before.At(x, y));
      }
    }
    // The third TYPE has no placements in this picture, so its row must be listed with a written
    // count all the same.
    EXPECT_GT(darkInCount, 3);
  }

  const double carsRow = baselineOf(1), totalRow = baselineOf(4);
  int changedInCars = 0, changedInTotal = 0, changedElsewhere = 0;
  for (int y = static_cast<int>(legend.top); y < static_cast<int>(legend.Bottom()); ++y) {
    for (int x = static_cast<int>(legend.left); x < static_cast<int>(legend.Right()); ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      const bool inCounts = x >= countColumn.left;
      // The band reaches from 16 pixels above the baseline to 4 below it: top + 12 to top + 32 for
      // the cars, top + 60 to top + 80 for the total. The bands do not meet, so a change in the
      // rows between them counts as elsewhere.
      if (inCounts && y > carsRow - rowHeight && y <= carsRow + 4) {
        ++changedInCars;
      } else if (inCounts && y > totalRow - rowHeight && y <= totalRow + 4) {
        ++changedInTotal;
      } else {
        ++changedElsewhere;
      }
    }
  }
  EXPECT_GT(changedInCars, 3);
  EXPECT_GT(changedInTotal, 3);
  // The loops stay inside the legend, so the five extra marks on the map do not count here.
  EXPECT_EQ(changedElsewhere, 0);
}

}  // namespace

}  // namespace tavrine
