/*
 * Turns random draws and a local time into the text of a row's columns. Every draw advances the
 * RunRandom that the caller passes in, so the order of calls decides which number lands where. The
 * Append functions write into the caller's string, and the functions that return a string wrap
 * them.
 */
#include "commands/row_builders.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <optional>

#include "config/run_random.h"
#include "config/single_precision.h"
#include "config/text_conversion.h"
#include "vehicles/sql_row_text.h"

namespace tavrine {

std::string MakeObjectUid(int32_t digits, RunRandom& random) {
  std::string text;
  AppendObjectUid(text, digits, random);
  return text;
}

void AppendObjectUid(std::string& out, int32_t digits, RunRandom& random) {
  for (int32_t i = 0; i < digits; ++i) {
    const float u = random.DrawForCommand();
    // The product is rounded to single precision before it is cut: a draw just below 1 can
    // round up to 10, hence the clamp.
    const float scaled = static_cast<float>(static_cast<double>(u) * 10.0);
    // The cast cuts toward zero: a draw of 0.37 scales to 3.7 and gives the digit 3.
    int32_t digit = static_cast<int32_t>(scaled);
    if (digit > 9) digit = 9;
    out.push_back(static_cast<char>('0' + digit));
  }
}

VehiclePlacement DrawPlacement(const MapRange& range, RunRandom& random) {
  VehiclePlacement placement;
  // The direction must be drawn before the position; swapped, the same seed would place vehicles
  // elsewhere.
  placement.direction = DrawDirection(random);
  DrawPosition(range, random, placement);
  return placement;
}

int32_t DrawDirection(RunRandom& random) {
  // The product stays in double precision: the largest float below 1 gives about 359.99998, which
  // is cut to 359.
  return static_cast<int32_t>(static_cast<double>(random.DrawForCommand()) * 360.0);
}

void DrawPosition(const MapRange& range, RunRandom& random, VehiclePlacement& placement) {
  placement.x = ValueBetween(range.xMin, range.xMax, random.DrawForCommand());
  placement.y = ValueBetween(range.yMin, range.yMax, random.DrawForCommand());
}

void AppendPlacementText(std::string& out, const VehiclePlacement& placement) {
  AppendPlacementColumn(out, placement.direction, placement.x, placement.y);
}

std::string PlacementText(const VehiclePlacement& placement) {
  std::string text;
  AppendPlacementText(text, placement);
  return text;
}

std::string MakePlacement(const MapRange& range, RunRandom& random) {
  return PlacementText(DrawPlacement(range, random));
}

std::string MakeTimeStamp(const std::optional<std::tm>& localTime) {
  std::string stamp;
  if (localTime) {
    std::array<char, 128> formatted{};
    // The length leaves out the terminating null and bounds the view below; 0 would give an empty
    // stamp.
    const std::size_t length =
        std::strftime(formatted.data(), formatted.size(), "%Y-%m-%d %H:%M:%S", &*localTime);
    // The stamp takes the road of a window text, as the other texts that reach a row do.
    stamp = NarrowFromWide(NarrowToWide(std::string_view(formatted.data(), length)));
  }
  return TimeStampColumn(stamp);
}

}  // namespace tavrine
