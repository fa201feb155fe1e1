/*
 * Lays the command line's values over a form and settings that already hold their starting values;
 * an option that was not given leaves its value alone. TakeOptionsIntoForm checks against the
 * settings as it goes and returns the text of the first refusal, or nothing when all was taken.
 * The other two functions only copy.
 */
#include "cli/form_from_options.h"

#include "config/text_conversion.h"

namespace tavrine {

namespace {

// Used for messages only; the comparisons work on the unrounded values.
std::string Shown(float value) {
  return RealToText(value, kShownDecimals);
}

// One axis of --map: both ends within the bounds, the minimum not above the maximum.
std::optional<std::string> CheckMapAxis(char axis, float minimum, float maximum, float lowerBound,
                                        float upperBound) {
  const ValueLimits<float> limits = MapAxisLimits(lowerBound, upperBound);
  const std::string range = Shown(limits.lowest) + " to " + Shown(limits.highest);
  // The minimum is tested first, so it is the one named when both ends are outside.
  for (const auto& [end, value] : {std::pair{"minimum", minimum}, std::pair{"maximum", maximum}}) {
    if (!limits.Holds(value)) {
      return "--map: " + std::string(1, axis) + " " + end + " " + Shown(value) +
             " is outside the map bounds " + range;
    }
  }
  // Equal ends pass.
  if (minimum > maximum) {
    return "--map: " + std::string(1, axis) + " minimum " + Shown(minimum) + " is above " +
           std::string(1, axis) + " maximum " + Shown(maximum);
  }
  return std::nullopt;
}

// A --fuel-range or --damage-range: on the sliders' scale, for the random mode only.
std::optional<std::string> CheckRange(const std::string& option, const ValueRange& range,
                                      bool randomMode, const std::string& randomModeOption,
                                      const ValueLimits<int32_t>& scale) {
  // The mode is tested before the numbers, so a range given with the wrong mode is refused even
  // when its values would fit.
  if (!randomMode) return option + " applies only with " + randomModeOption;
  for (int32_t value : {range.minimum, range.maximum}) {
    if (!scale.Holds(value)) {
      return option + ": " + IntToText(value) + " is outside the slider scale " +
             IntToText(scale.lowest) + " to " + IntToText(scale.highest);
    }
  }
  if (range.minimum > range.maximum) {
    return option + ": minimum " + IntToText(range.minimum) + " is above maximum " +
           IntToText(range.maximum);
  }
  return std::nullopt;
}

}  // namespace

// Values are stored step by step, so a refusal can leave the form partly changed: a bad
// --damage-range returns after the map and fuel are already in. The form is complete only when
// nothing is returned.
std::optional<std::string> TakeOptionsIntoForm(const CliOptions& options,
                                               const FormSettings& settings, FormValues& values) {
  values.vehicleCount = options.vehicleCount;
  // The world's highest ID plays no part here; without --start-id the form gets the lowest ID.
  values.startingObjectId = options.startingObjectId.value_or(kLowestStartingObjectId);

  if (options.map) {
    const MapRange& map = *options.map;
    const MapRange& bounds = settings.mapBounds;
    // Both axes must pass before the range is stored, so the form never takes half a map.
    if (auto refused = CheckMapAxis('X', map.xMin, map.xMax, bounds.xMin, bounds.xMax)) {
      return refused;
    }
    if (auto refused = CheckMapAxis('Y', map.yMin, map.yMax, bounds.yMin, bounds.yMax)) {
      return refused;
    }
    values.mapRange = map;
  }

  // The mode has to be stored before the range is checked, because the check reads it from the
  // form. A --fuel-range without --fuel is thus accepted when the form already starts with random
  // fuel.
  if (options.fuelMode) values.fuelMode = *options.fuelMode;
  if (options.fuelRange) {
    if (auto refused =
            CheckRange("--fuel-range", *options.fuelRange, values.fuelMode == FuelMode::kRandom,
                       "--fuel random", SliderScale(settings))) {
      return refused;
    }
    values.fuelMinimum = options.fuelRange->minimum;
    values.fuelMaximum = options.fuelRange->maximum;
  }

  if (options.damageMode) values.damageMode = *options.damageMode;
  if (options.damageRange) {
    if (auto refused = CheckRange("--damage-range", *options.damageRange,
                                  values.damageMode == DamageMode::kRandom, "--damage random",
                                  SliderScale(settings))) {
      return refused;
    }
    values.damageMinimum = options.damageRange->minimum;
    values.damageMaximum = options.damageRange->maximum;
  }

  if (options.objectUidDigits) {
    const ValueLimits<int32_t> limits = ObjectUidDigitLimits(settings);
    if (!limits.Holds(*options.objectUidDigits)) {
      return "--uid-digits: " + IntToText(*options.objectUidDigits) + " is outside " +
             IntToText(limits.lowest) + " to " + IntToText(limits.highest) +
             " (MIN_OUID_CHARS to MAX_OUID_CHARS)";
    }
    values.objectUidDigits = *options.objectUidDigits;
  }
  return std::nullopt;
}

void TakeStatementSizeIntoSettings(const CliOptions& options, RunSettings& settings) {
  // No check is needed for the lower limit, as AtLeast has already applied it during parsing.
  if (options.rowsPerStatement) settings.framing.rowsPerStatement = *options.rowsPerStatement;
}

// Lists are replaced whole, not merged: with three zones in the settings and one --zone, one zone
// is left.
void TakePlacementOptions(const CliOptions& options, PlacementSettings& placement) {
  if (options.mask) placement.maskFile = *options.mask;
  if (options.waterTypes) placement.waterTypes = *options.waterTypes;
  if (options.minSpacing) placement.minSpacing = *options.minSpacing;
  if (options.mapImage) placement.mapImageFile = *options.mapImage;
  if (options.zones) placement.zones = *options.zones;
  if (options.typeLimits) placement.typeLimits = *options.typeLimits;
  if (options.counts) placement.SetCountsRule(*options.counts);
  if (options.spotsFile) placement.spotsFile = *options.spotsFile;
  if (options.worldFiles) placement.worldFiles = *options.worldFiles;
}

}  // namespace tavrine
