#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "map/vehicle_placement.h"
#include "picture/map_transform.h"
#include "picture/mark_style.h"
#include "picture/picture_subject.h"

namespace tavrine {

// The size most picture tests draw at.
inline constexpr PictureSize kSize{400, 300};

// A 1000 x 1000 map with the chosen rectangle inside it, three TYPEs (the last a bike) and
// three classes.
inline PictureSubject SquareMapSubject() {
  PictureSubject subject;
  subject.mapBounds = {0.0f, 1000.0f, 0.0f, 1000.0f};
  subject.chosenRect = {200.0f, 800.0f, 100.0f, 700.0f};
  subject.types = {{"CARS", false}, {"TRUK", false}, {"BIKE", true}};
  subject.classNames = {"Hatchback", "Lorry", "Bicycle"};
  subject.fileName = "tavrine_vehicles.sql";
  subject.seed = 1018885;
  return subject;
}

// The subject with a background of one colour (ARGB), two pixels each way.
inline PictureSubject WithPlainBackground(PictureSubject subject, uint32_t argb = 0xff3080c0u) {
  auto background = std::make_shared<MapBackground>();
  background->width = 2;
  background->height = 2;
  background->argb.assign(4, argb);
  subject.background = std::move(background);
  return subject;
}

inline VehiclePlacement PlacementAt(float x, float y, int32_t typeIndex, int32_t direction = 0) {
  VehiclePlacement placement;
  placement.x = x;
  placement.y = y;
  placement.typeIndex = typeIndex;
  placement.direction = direction;
  placement.classIndex = typeIndex < 0 ? 0 : typeIndex;
  placement.objectId = 100;
  return placement;
}

// Rendered pixels with the colour of each, read the way cairo's ARGB32 stores them.
class Pixels {
 public:
  Pixels(std::vector<uint32_t> words, PictureSize size) : words_(std::move(words)), size_(size) {}

  bool Empty() const { return words_.empty(); }
  Rgb At(int x, int y) const {
    const uint32_t word = words_[static_cast<std::size_t>(y) * size_.width + x];
    return {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8),
            static_cast<uint8_t>(word)};
  }
  Rgb At(ScreenPoint p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }

  // The pixels in `area` whose colour is `colour` give or take `tolerance` on each channel, with
  // their mean position.
  struct Found {
    int count = 0;
    ScreenPoint mean;
  };
  Found Find(Rgb colour, const ScreenRect& area, int tolerance = 8) const {
    Found found;
    for (int y = static_cast<int>(area.top); y < static_cast<int>(area.Bottom()); ++y) {
      for (int x = static_cast<int>(area.left); x < static_cast<int>(area.Right()); ++x) {
        if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) continue;
        const Rgb at = At(x, y);
        if (std::abs(at.red - colour.red) <= tolerance &&
            std::abs(at.green - colour.green) <= tolerance &&
            std::abs(at.blue - colour.blue) <= tolerance) {
          found.mean.x += x + 0.5;
          found.mean.y += y + 0.5;
          ++found.count;
        }
      }
    }
    if (found.count > 0) {
      found.mean.x /= found.count;
      found.mean.y /= found.count;
    }
    return found;
  }
  // The same within `radius` pixels of `centre`.
  Found Find(Rgb colour, ScreenPoint centre, int radius) const {
    return Find(colour, {centre.x - radius, centre.y - radius, 2.0 * radius + 1, 2.0 * radius + 1});
  }

 private:
  std::vector<uint32_t> words_;
  PictureSize size_;
};

}  // namespace tavrine
