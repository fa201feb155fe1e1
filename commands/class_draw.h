#pragma once

#include <cstddef>
#include <utility>
#include <variant>

#include "commands/limited_class_draw.h"
#include "placement/spawn_spots.h"
#include "vehicles/type_distribution.h"

namespace tavrine {

// The class of each row of a build, chosen once where the build is set up: by the distribution's
// shares alone while no class can run out (a DrawTable), among the classes still open once one
// can (a LimitedClassDraw). The row builder asks the same questions of either; the plain build
// pays for no limits it does not have.
class ClassDraw {
 public:
  // Every class stays open for the whole build, however often it is drawn.
  explicit ClassDraw(const TypeDistribution& distribution)
      : draw_(std::in_place_type<DrawTable>, distribution) {}
  // Classes close as their limits or spots are used up.
  explicit ClassDraw(LimitedClassDraw limited)
      : draw_(std::in_place_type<LimitedClassDraw>, std::move(limited)) {}

  // False once every class is closed: the next row has no class to draw.
  bool AnyOpen() const {
    const LimitedClassDraw* limited = Limited();
    return limited == nullptr || limited->AnyOpen();
  }
  // The entry of a draw of 0 to 1. Needs AnyOpen().
  std::size_t EntryForDraw(float draw) const {
    if (const auto* open = std::get_if<DrawTable>(&draw_)) return open->EntryForDraw(draw);
    return Limited()->EntryForDraw(draw);
  }
  // One vehicle of the entry's class was drawn.
  void Took(std::size_t entry) {
    if (LimitedClassDraw* limited = Limited()) limited->Took(entry);
  }
  // `spot` was taken from the build's spots.
  void SpotTaken(const SpawnSpot& spot) {
    if (LimitedClassDraw* limited = Limited()) limited->SpotTaken(spot);
  }

 private:
  const LimitedClassDraw* Limited() const { return std::get_if<LimitedClassDraw>(&draw_); }
  LimitedClassDraw* Limited() { return std::get_if<LimitedClassDraw>(&draw_); }

  std::variant<DrawTable, LimitedClassDraw> draw_;
};

}  // namespace tavrine
