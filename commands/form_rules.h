#pragma once

#include <cstdint>
#include <string>

#include "commands/build_sql_command.h"
#include "commands/row_builders.h"
#include "commands/run_settings.h"

namespace tavrine {

// The rules of the form that every front end applies alike, the window and the command line:
// the values that the form starts with and the limits that each value is held within, both
// given by the settings that the run read.

// What the operator sets on the form, and Build SQL reads.
struct FormValues {
  int32_t vehicleCount = 0;
  MapRange mapRange;
  int32_t objectUidDigits = 0;
  int32_t fuelMinimum = 0;
  int32_t fuelMaximum = 0;
  int32_t damageMinimum = 0;
  int32_t damageMaximum = 0;
  int32_t startingObjectId = 0;
  std::string outputFileName;
  FuelMode fuelMode = FuelMode::kEmpty;
  DamageMode damageMode = DamageMode::kRandom;
};

// Values below these close the form: nothing to build, or no object ID to start from.
inline constexpr int32_t kFewestVehiclesToBuild = 1;
inline constexpr int32_t kLowestStartingObjectId = 1;

// Reals are shown, and read back, with this many decimals.
inline constexpr int32_t kShownDecimals = 4;
// The value of a float as the form shows it: read back from its four-decimal text.
float AsShown(float value);

// How many characters of a box's text the form reads: a whole number, a real, the output file
// name. A longer text counts only with its first characters.
inline constexpr int32_t kWholeNumberCharacters = 19;
inline constexpr int32_t kRealCharacters = 39;
inline constexpr int32_t kOutputFileNameCharacters = 59;
// The value that a box set to `value` gives back: its four-decimal text, read as far as the box
// reads. The map range starts from the bounds so read.
float AsReadBack(float value);
// The output file name as its box holds it: the first kOutputFileNameCharacters characters.
std::string OutputFileNameAsHeld(const std::string& name);

template <typename T>
struct ValueLimits {
  T lowest;
  T highest;
  bool Holds(T value) const { return lowest <= value && value <= highest; }
};

// The limits of one map axis given its two bounds. A bound is compared as the form shows it, so
// that a value set to a bound reads back within it and a correction ends. An upper bound below
// the lower one (settings that failed their check, then "Clear Messages and Reset") collapses
// onto the lower one instead of sending two corrections back and forth without end.
ValueLimits<float> MapAxisLimits(float lowerBound, float upperBound);
// The object UID digits, with limits out of order held at the lower one for the same reason.
ValueLimits<int32_t> ObjectUidDigitLimits(const FormSettings& settings);
// The digits held within their limits.
int32_t HeldObjectUidDigits(const FormSettings& settings, int32_t digits);
// The fuel and damage values, in the sliders' scale.
ValueLimits<int32_t> SliderScale(const FormSettings& settings);
// A slider's value at `position`: the scale's upper end minus the position, so that the higher
// the thumb (the smaller the position), the higher the value. Scale settings at the ends of the
// 32-bit range would overflow the difference; the value then stops at the nearest one that fits.
int32_t SliderValue(const FormSettings& settings, int32_t position);

// What the form starts with: the map range and the output file name as their boxes give them
// back after the reset has set them from the settings. The window takes the modes from here only
// once, when it starts: its resets keep the modes that the operator chose last.
FormValues StartingFormValues(const FormSettings& settings);

// The form as Build SQL reads it.
BuildSqlForm MakeBuildSqlForm(const RunSettings& settings, const FormValues& values);

}  // namespace tavrine
