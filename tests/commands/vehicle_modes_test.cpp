/*
 * Checks ReadFuelMode and ReadDamageMode against tables of texts. Each text is read once as a
 * settings value and once as a command-line value, and a shared helper compares both answers with
 * the row, where an empty optional means that the text is refused. A spelling is thereby also
 * tried in the place where it must not work.
 */
#include "commands/vehicle_modes.h"

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

namespace tavrine {

namespace {

// A text and the mode that it names in each spelling, if any.
template <typename Mode>
struct SpelledCase {
  const char* text;
  std::optional<Mode> inSettings;
  std::optional<Mode> onCommandLine;
};

// Mode comes first because the compiler cannot deduce it from the nested braces of a table; the
// caller names it, and Read is deduced from the argument.
template <typename Mode, typename Read>
void ExpectEachSpelling(Read read, std::initializer_list<SpelledCase<Mode>> cases) {
  for (const SpelledCase<Mode>& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(c.text, Spelling::kSettings), c.inSettings);
    EXPECT_EQ(read(c.text, Spelling::kCommandLine), c.onCommandLine);
  }
}

// The settings and the command line name the same modes, each in its own spelling and only in
// it: exactly, letter case and blanks included.
TEST(VehicleModesTest, EachModeReadsInItsPlacesSpellingOnly) {
  // Converts to an empty optional of either mode type. It is not DamageMode::kNone, which is a
  // mode of its own.
  constexpr std::nullopt_t kNone = std::nullopt;
  ExpectEachSpelling<FuelMode>(ReadFuelMode, {
                                                 {"EMPTY", FuelMode::kEmpty, kNone},
                                                 {"none", kNone, FuelMode::kEmpty},
                                                 {"RANDOM", FuelMode::kRandom, kNone},
                                                 {"random", kNone, FuelMode::kRandom},
                                                 {"FULL", FuelMode::kFull, kNone},
                                                 {"full", kNone, FuelMode::kFull},
                                                 {"NONE", kNone, kNone},
                                                 {"empty", kNone, kNone},
                                                 {" FULL", kNone, kNone},
                                                 {"full ", kNone, kNone},
                                                 {"", kNone, kNone},
                                             });
  // "FULL" names a fuel mode but no damage mode, while "NONE" in the settings names a damage mode
  // but no fuel mode.
  ExpectEachSpelling<DamageMode>(ReadDamageMode, {
                                                     {"RANDOM", DamageMode::kRandom, kNone},
                                                     {"random", kNone, DamageMode::kRandom},
                                                     {"NONE", DamageMode::kNone, kNone},
                                                     {"none", kNone, DamageMode::kNone},
                                                     {"FULL", kNone, kNone},
                                                     {"None", kNone, kNone},
                                                     {"", kNone, kNone},
                                                 });
}

}  // namespace

}  // namespace tavrine
