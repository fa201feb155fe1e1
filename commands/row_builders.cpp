#include "commands/row_builders.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <optional>

#include "config/local_clock.h"
#include "config/random_source.h"
#include "config/single_precision.h"
#include "config/text_conversion.h"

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

std::string MakePlacement(const MapRange& range, int32_t& state) {
  std::string text;
  AppendPlacement(text, range, state);
  return text;
}

void AppendPlacement(std::string& out, const MapRange& range, int32_t& state) {
  RandomSource& random = RandomSource::Shared();
  const float u1 = random.Next(state);
  const int32_t direction = static_cast<int32_t>(static_cast<double>(u1) * 360.0);
  const float x = ValueBetween(range.xMin, range.xMax, random.Next(state));
  const float y = ValueBetween(range.yMin, range.yMax, random.Next(state));

  out += "'[";
  AppendIntText(out, direction);
  out += ",[";
  AppendRealText(out, x, 2);
  out += ',';
  AppendRealText(out, y, 2);
  out += ",0.0]]', ";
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
  return "'" + stamp + "', ";
}
