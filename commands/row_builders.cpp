#include "commands/row_builders.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <optional>

#include "config/local_clock.h"
#include "config/random_source.h"
#include "config/single_precision.h"
#include "config/text_conversion.h"
#include "vehicles/sql_row_text.h"

namespace tavrine {

std::string MakeObjectUid(int32_t digits, int32_t& state) {
  std::string text;
  AppendObjectUid(text, digits, state);
  return text;
}

void AppendObjectUid(std::string& out, int32_t digits, int32_t& state) {
  RandomSource& random = RandomSource::Shared();
  for (int32_t i = 0; i < digits; ++i) {
    const float u = random.Next(state);
    // The product is rounded to single precision before it is cut: a draw just below 1 can
    // round up to 10, hence the clamp.
    const float scaled = static_cast<float>(static_cast<double>(u) * 10.0);
    int32_t digit = static_cast<int32_t>(scaled);
    if (digit > 9) digit = 9;
    out.push_back(static_cast<char>('0' + digit));
  }
}

VehiclePlacement DrawPlacement(const MapRange& range, int32_t& state) {
  VehiclePlacement placement;
  placement.direction = DrawDirection(state);
  DrawPosition(range, state, placement);
  return placement;
}

int32_t DrawDirection(int32_t& state) {
  return static_cast<int32_t>(static_cast<double>(RandomSource::Shared().Next(state)) * 360.0);
}

void DrawPosition(const MapRange& range, int32_t& state, VehiclePlacement& placement) {
  RandomSource& random = RandomSource::Shared();
  placement.x = ValueBetween(range.xMin, range.xMax, random.Next(state));
  placement.y = ValueBetween(range.yMin, range.yMax, random.Next(state));
}

void AppendPlacementText(std::string& out, const VehiclePlacement& placement) {
  AppendPlacementColumn(out, placement.direction, placement.x, placement.y);
}

std::string PlacementText(const VehiclePlacement& placement) {
  std::string text;
  AppendPlacementText(text, placement);
  return text;
}

std::string MakePlacement(const MapRange& range, int32_t& state) {
  return PlacementText(DrawPlacement(range, state));
}

std::string MakeTimeStamp() {
  std::string stamp;
  const std::optional<std::tm> localTime = CurrentLocalTime();
  if (localTime) {
    std::array<char, 128> formatted{};
    const std::size_t length =
        std::strftime(formatted.data(), formatted.size(), "%Y-%m-%d %H:%M:%S", &*localTime);
    // The stamp takes the road of a window text, as the other texts that reach a row do.
    stamp = NarrowFromWide(NarrowToWide(std::string_view(formatted.data(), length)));
  }
  return TimeStampColumn(stamp);
}

}  // namespace tavrine
