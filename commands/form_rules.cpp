#include "commands/form_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "commands/command_messages.h"
#include "commands/placement_rules.h"
#include "config/config_store.h"
#include "config/number_text.h"
#include "config/text_conversion.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

constexpr float kMissingBound = -990999.0f;

int32_t FuelModeFromSetting(const std::string& text) {
  if (text == "EMPTY") return kFuelNone;
  if (text == "FULL") return kFuelFull;
  return kFuelRandom;
}

int32_t DamageModeFromSetting(const std::string& text) {
  return text == "NONE" ? kDamageNone : kDamageRandom;
}

bool FailSettings(const MessageSink& appendMessage, const Message& reason) {
  appendMessage(reason);
  appendMessage(SettingsCannotRun());
  return false;
}

bool FailSettingRange(const MessageSink& appendMessage, std::string_view key) {
  return FailSettings(appendMessage, SettingRange(key));
}

// The layout of the SQL file. A framing count below 1 means no lines, as a missing one does, so
// only its upper end is checked; a negative statement line count can only be a slip. Without
// SQL_ROWS_PER_STATEMENT every row goes into one statement.
bool ReadSqlLayout(const ConfigStore& config, FormSettings& settings,
                   const MessageSink& appendMessage) {
  for (std::string_view key : {"SQL_FILE_START_LINES", "SQL_FILE_STOP_LINES"}) {
    if (config.GetInt(key, kMissingWholeNumber) > kMostSqlLines) {
      return FailSettingRange(appendMessage, key);
    }
  }
  constexpr std::string_view kStatementLines = "SQL_STATEMENT_LINES";
  const int32_t statementLines = config.GetInt(kStatementLines, 0);
  if (statementLines < 0 || statementLines > kMostSqlLines) {
    return FailSettingRange(appendMessage, kStatementLines);
  }
  constexpr std::string_view kRowsPerStatement = "SQL_ROWS_PER_STATEMENT";
  const bool split = config.HasKey(kRowsPerStatement);
  settings.rowsPerStatement = split ? config.GetInt(kRowsPerStatement, 0) : 0;
  if (split && settings.rowsPerStatement < kFewestRowsPerStatement) {
    return FailSettingRange(appendMessage, kRowsPerStatement);
  }
  return true;
}

}  // namespace

bool ReadFormSettings(const ConfigStore& config, FormSettings& settings,
                      const MessageSink& appendMessage) {
  MapRange& bounds = settings.mapBounds;
  bounds.xMin = config.GetReal("MAP_X_MIN", kMissingBound);
  bounds.xMax = config.GetReal("MAP_X_MAX", kMissingBound);
  bounds.yMin = config.GetReal("MAP_Y_MIN", kMissingBound);
  bounds.yMax = config.GetReal("MAP_Y_MAX", kMissingBound);
  // A bound too large for single precision reads as infinity; no row can hold it.
  const bool allFinite = std::isfinite(bounds.xMin) && std::isfinite(bounds.xMax) &&
                         std::isfinite(bounds.yMin) && std::isfinite(bounds.yMax);
  if (!allFinite || bounds.xMin > bounds.xMax || bounds.yMin > bounds.yMax) {
    return FailSettings(appendMessage, LocationRange());
  }

  settings.minOuidChars = config.GetInt("MIN_OUID_CHARS", kMissingWholeNumber);
  settings.maxOuidChars = config.GetInt("MAX_OUID_CHARS", kMissingWholeNumber);
  settings.defaultOuidDigits = config.GetInt("DEFAULT_OUID_DIGITS", kMissingWholeNumber);
  // With no digit at all every object UID would be empty text, which no database loads.
  if (settings.minOuidChars < 1 || settings.maxOuidChars < settings.minOuidChars ||
      settings.defaultOuidDigits < settings.minOuidChars ||
      settings.defaultOuidDigits > settings.maxOuidChars) {
    return FailSettings(appendMessage, OuidRange());
  }

  settings.startingFuelMode = FuelModeFromSetting(config.GetText("DEFAULT_VEHICLE_FUEL"));
  settings.startingDamageMode = DamageModeFromSetting(config.GetText("DEFAULT_VEHICLE_DAMAGE"));

  settings.scaleValuesMin = config.GetInt("SCALE_VALUES_MIN", kMissingWholeNumber);
  settings.scaleValuesMax = config.GetInt("SCALE_VALUES_MAX", kMissingWholeNumber);
  // The slider values become fuel and damage fractions, which cannot be negative.
  if (settings.scaleValuesMin < 0 || settings.scaleValuesMax <= settings.scaleValuesMin) {
    return FailSettings(appendMessage, SliderRange());
  }

  settings.defaultOutputFileName = config.GetText("DEFAULT_OUTPUT_FILENAME");
  if (!ReadSqlLayout(config, settings, appendMessage)) return false;
  if (const std::optional<Message> refused = ReadPlacementSettings(config, settings.placement)) {
    return FailSettings(appendMessage, *refused);
  }
  return true;
}

float AsShown(float value) {
  return ParseReal(RealToText(value, kShownDecimals));
}

float AsReadBack(float value) {
  const std::string shown = RealToText(value, kShownDecimals);
  return ParseReal(std::string_view(shown).substr(0, kRealCharacters));
}

std::string OutputFileNameAsHeld(const std::string& name) {
  return name.substr(0, kOutputFileNameCharacters);
}

ValueLimits<float> MapAxisLimits(float lowerBound, float upperBound) {
  const float lowest = AsShown(lowerBound);
  return {lowest, std::max(lowest, AsShown(upperBound))};
}

ValueLimits<int32_t> ObjectUidDigitLimits(const FormSettings& settings) {
  return {settings.minOuidChars, std::max(settings.minOuidChars, settings.maxOuidChars)};
}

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
  const int64_t value = int64_t{settings.scaleValuesMax} - position;
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

FormValues StartingFormValues(const FormSettings& settings) {
  FormValues values;
  values.vehicleCount = 0;
  const MapRange& bounds = settings.mapBounds;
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

BuildSqlForm MakeBuildSqlForm(const FormSettings& settings, const FormValues& values) {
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
  form.scaleValuesMax = settings.scaleValuesMax;
  form.mapRange = values.mapRange;
  form.outputFileName = values.outputFileName;
  form.rowsPerStatement = settings.rowsPerStatement;
  return form;
}

}  // namespace tavrine
