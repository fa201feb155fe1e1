#pragma once

#include <optional>
#include <string_view>

#include "commands/spelled_names.h"

namespace tavrine {

// The fuel that every row writes: none, a fraction drawn within the fuel range, or a full tank.
enum class FuelMode { kEmpty, kRandom, kFull };
// The damage that every row writes: a list drawn within the damage range, or none.
enum class DamageMode { kRandom, kNone };

// DEFAULT_VEHICLE_FUEL's "EMPTY", "RANDOM" and "FULL"; --fuel's "none", "random" and "full".
std::optional<FuelMode> ReadFuelMode(std::string_view text, Spelling spelling);
// DEFAULT_VEHICLE_DAMAGE's "RANDOM" and "NONE"; --damage's "random" and "none".
std::optional<DamageMode> ReadDamageMode(std::string_view text, Spelling spelling);

}  // namespace tavrine
