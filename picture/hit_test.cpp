/*
 * Finds what lies under a picture pixel and puts it into words. DescribeAt tries MarkAt first and
 * falls back to DensityCellAt; both turn away points outside the plot area. The transform passed
 * in must be the one the picture was drawn with, or the answer will not match what is on screen.
 */
#include "picture/hit_test.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "config/text_conversion.h"

namespace tavrine {

std::optional<VehiclePlacement> MarkAt(const PlacementCollector& collector,
                                       const MapTransform& transform, ScreenPoint point) {
  if (!transform.Layout().plot.Contains(point)) return std::nullopt;
  std::optional<VehiclePlacement> nearest;
  // Distances are compared squared, which spares the root: the limit starts at 36 for a radius of
  // 6 and shrinks to the best mark so far.
  double nearestDistance = kHitRadius * kHitRadius;
  for (const VehiclePlacement& mark : collector.Marks()) {
    const ScreenPoint at = transform.ToScreen(mark.x, mark.y);
    const double distance =
        (at.x - point.x) * (at.x - point.x) + (at.y - point.y) * (at.y - point.y);
    // Later marks are drawn over earlier ones: at equal distance the later one is on top.
    if (distance <= nearestDistance) {
      nearestDistance = distance;
      nearest = mark;
    }
  }
  return nearest;
}

std::optional<DensityCellHit> DensityCellAt(const PlacementCollector& collector,
                                            const MapTransform& transform, ScreenPoint point) {
  if (!collector.ShowsDensity() || !transform.Layout().plot.Contains(point)) return std::nullopt;
  const DensityGrid& grid = collector.Density();
  const MapRange& area = grid.Area();
  const ScreenPoint map = transform.ToMap(point);
  // The area's ends may come either way round, so they are put in order before the comparison and
  // the cell arithmetic.
  const double west = std::min(area.xMin, area.xMax), east = std::max(area.xMin, area.xMax);
  const double south = std::min(area.yMin, area.yMax), north = std::max(area.yMin, area.yMax);
  // ColumnOf and RowOf clamp to the edge cells, so without this test a point beside the grid would
  // report a cell it is not over.
  if (map.x < west || map.x > east || map.y < south || map.y > north) return std::nullopt;
  const int32_t column = grid.ColumnOf(static_cast<float>(map.x));
  const int32_t row = grid.RowOf(static_cast<float>(map.y));
  // Rows count down from the north: with a northern edge at 1000 and cells 50 high, row 0 spans
  // 950 to 1000 and row 1 spans 900 to 950.
  const double cellWidth = (east - west) / grid.Columns();
  const double cellHeight = (north - south) / grid.Rows();
  DensityCellHit hit;
  hit.count = grid.CountAt(column, row);
  hit.cell = {static_cast<float>(west + column * cellWidth),
              static_cast<float>(west + (column + 1) * cellWidth),
              static_cast<float>(north - (row + 1) * cellHeight),
              static_cast<float>(north - row * cellHeight)};
  return hit;
}

std::string DescribeMark(const PlacementCollector& collector, const VehiclePlacement& mark) {
  const auto& classNames = collector.Subject().classNames;
  // An index outside the list must not be used to read it; the mark is then still described, only
  // without its class name.
  const bool named =
      mark.classIndex >= 0 && static_cast<std::size_t>(mark.classIndex) < classNames.size();
  return (named ? classNames[mark.classIndex] : std::string("unknown class")) + ", object ID " +
         IntToText(mark.objectId) + ", at " + RealToText(mark.x, 2) + ", " + RealToText(mark.y, 2) +
         ", direction " + IntToText(mark.direction);
}

std::string DescribeCell(const DensityCellHit& hit) {
  return IntToText(hit.count) + " vehicles in " + RealToText(hit.cell.xMin, 2) + ".." +
         RealToText(hit.cell.xMax, 2) + ", " + RealToText(hit.cell.yMin, 2) + ".." +
         RealToText(hit.cell.yMax, 2);
}

std::string DescribeAt(const PlacementCollector& collector, const MapTransform& transform,
                       ScreenPoint point) {
  if (const auto mark = MarkAt(collector, transform, point)) return DescribeMark(collector, *mark);
  if (const auto cell = DensityCellAt(collector, transform, point)) return DescribeCell(*cell);
  return {};
}

}  // namespace tavrine
