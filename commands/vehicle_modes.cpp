/*
 * Looks a mode's written name up in one constant table per mode; the match is exact, letter case
 * included.
 */
#include "commands/vehicle_modes.h"

namespace tavrine {

namespace {

constexpr SpelledName<FuelMode> kFuelModeNames[] = {
    {FuelMode::kEmpty, "EMPTY", "none"},
    {FuelMode::kRandom, "RANDOM", "random"},
    {FuelMode::kFull, "FULL", "full"},
};

constexpr SpelledName<DamageMode> kDamageModeNames[] = {
    {DamageMode::kRandom, "RANDOM", "random"},
    {DamageMode::kNone, "NONE", "none"},
};

}  // namespace

std::optional<FuelMode> ReadFuelMode(std::string_view text, Spelling spelling) {
  // The template argument is written out because an array does not let the span's value type be
  // deduced.
  return ValueNamed<FuelMode>(kFuelModeNames, text, spelling);
}

std::optional<DamageMode> ReadDamageMode(std::string_view text, Spelling spelling) {
  return ValueNamed<DamageMode>(kDamageModeNames, text, spelling);
}

}  // namespace tavrine
