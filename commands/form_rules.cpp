/*
 * Holds the rules that bring settings and typed values into the form's ranges, and builds a Build
 * SQL form from them. StartingFormValues fills a fresh form from the settings, passing reals,
 * digits and the file name through the helpers above it; MakeBuildSqlForm later joins the form's
 * values with the settings that Build SQL needs. The functions keep no state.
 */
#include "commands/form_rules.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "config/number_text.h"
#include "config/text_conversion.h"

namespace tavrine {

float AsShown(float value) {
  return ParseReal(RealToText(value, kShownDecimals));
}

// Unlike AsShown, reads only the first kRealCharacters of the shown text, so a long number can
// lose its last digits; a shorter one is read whole.
float AsReadBack(float value) {
  const std::string shown = RealToText(value, kShownDecimals);
  return ParseReal(std::string_view(shown).substr(0, kRealCharacters));
}

std::string OutputFileNameAsHeld(const std::string& name) {
  return name.substr(0, kOutputFileNameCharacters);
}

ValueLimits<float> MapAxisLimits(float lowerBound, float upperBound) {
  const float lowest = AsShown(lowerBound);
  // The upper limit never falls below the lower: bounds of 10 and 5 give 10 to 10.
  return {lowest, std::max(lowest, AsShown(upperBound))};
}

ValueLimits<int32_t> ObjectUidDigitLimits(const FormSettings& settings) {
  return {settings.minOuidChars, std::max(settings.minOuidChars, settings.maxOuidChars)};
}

// Needs limits in order, which ObjectUidDigitLimits ensures: a minimum of 6 with a maximum of 4
// gives 6 to 6, so 9 digits become 6.
int32_t HeldObjectUidDigits(const FormSettings& settings, int32_t digits) {
  const ValueLimits<int32_t> limits = ObjectUidDigitLimits(settings);
  if (digits < limits.lowest) return limits.lowest;
  if (digits > limits.highest) return limits.highest;
  return digits;
}

ValueLimits<int32_t> SliderScale(const FormSettings& settings) {
  return {settings.scaleValuesMin, settings.scaleValuesMax};
}

int32_t SliderValue(const FormSettings& settings, int32_t position) {
  // The slider counts down from the top of the scale: with a maximum of 100, position 30 means 70.
  // The subtraction is done in 64 bits because a negative position could overflow 32; the result
  // is then clamped to fit.
  const int64_t value = int64_t{settings.scaleValuesMax} - position;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

FormValues StartingFormValues(const FormSettings& settings) {
  FormValues values;
  values.vehicleCount = 0;
  const MapRange& bounds = settings.mapBounds;
  // The four values go in by position, so their order must match MapRange's.
  values.mapRange = {AsReadBack(bounds.xMin), AsReadBack(bounds.xMax), AsReadBack(bounds.yMin),
                     AsReadBack(bounds.yMax)};
  values.objectUidDigits = HeldObjectUidDigits(settings, settings.defaultOuidDigits);
  values.fuelMinimum = settings.scaleValuesMin;
  values.fuelMaximum = settings.scaleValuesMax;
  values.damageMinimum = settings.scaleValuesMin;
  values.damageMaximum = settings.scaleValuesMax;
  values.startingObjectId = kLowestStartingObjectId;
  values.outputFileName = OutputFileNameAsHeld(settings.defaultOutputFileName);
  values.fuelMode = settings.startingFuelMode;
  values.damageMode = settings.startingDamageMode;
  return values;
}

// Copies the values without checking them. The time stamp and the world stay unset, so a caller
// that wants either must set it on the returned form.
BuildSqlForm MakeBuildSqlForm(const RunSettings& settings, const FormValues& values) {
  BuildSqlForm form;
  form.vehicleCount = values.vehicleCount;
  form.startingObjectId = values.startingObjectId;
  form.objectUidDigits = values.objectUidDigits;
  form.fuelMode = values.fuelMode;
  form.damageMode = values.damageMode;
  form.fuelMinimum = values.fuelMinimum;
  form.fuelMaximum = values.fuelMaximum;
  form.damageMinimum = values.damageMinimum;
  form.damageMaximum = values.damageMaximum;
  form.scaleValuesMax = settings.form.scaleValuesMax;
  form.mapRange = values.mapRange;
  form.outputFileName = values.outputFileName;
  form.rowsPerStatement = settings.framing.rowsPerStatement;
  return form;
}

}  // namespace tavrine
