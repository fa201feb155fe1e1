#include <array>
#include <cmath>

#include "app/control_groups.h"
#include "app/dialog_messages.h"
#include "app/tavrine_dlg.h"

namespace {

constexpr float kMissingBound = -990999.0f;
constexpr int32_t kMissingInt = -999909;

int32_t FuelModeFromSetting(const std::string& text) {
  if (text == "EMPTY") return kFuelNone;
  if (text == "FULL") return kFuelFull;
  return kFuelRandom;
}

int32_t DamageModeFromSetting(const std::string& text) {
  return text == "NONE" ? kDamageNone : kDamageRandom;
}

int FuelRadioOf(int32_t mode) {
  switch (mode) {
    case kFuelNone:
      return ControlId::kNoFuel;
    case kFuelFull:
      return ControlId::kFullFuel;
    default:
      return ControlId::kRandomFuel;
  }
}

int DamageRadioOf(int32_t mode) {
  return mode == kDamageNone ? ControlId::kNotDamaged : ControlId::kRandomDamage;
}

constexpr std::array kSliders{ControlId::kFuelMin, ControlId::kFuelMax, ControlId::kDamageMin,
                              ControlId::kDamageMax};

constexpr std::array kCountAndMapBoxes{ControlId::kVehicleCount, ControlId::kXMin,
                                       ControlId::kXMax,         ControlId::kYMin,
                                       ControlId::kYMax,         ControlId::kResetRanges};
constexpr std::array kConditionControls{
    ControlId::kNoFuel,       ControlId::kRandomFuel, ControlId::kFullFuel,
    ControlId::kFuelMin,      ControlId::kFuelMax,    ControlId::kNotDamaged,
    ControlId::kRandomDamage, ControlId::kDamageMin,  ControlId::kDamageMax};
constexpr std::array kDatabaseControls{ControlId::kStartingObjectId, ControlId::kObjectUidDigits,
                                       ControlId::kPlus, ControlId::kMinus};
constexpr std::array kOutputControls{ControlId::kOutputFileName, ControlId::kBuildSql};

}  // namespace

// Each value lands in its field as it is read, so a failed check leaves the earlier ones set.
bool CTavrineDlg::ReadSettings() {
  const ConfigStore& config = *configStore_;
  form_.mapBounds.xMin = config.GetReal("MAP_X_MIN", kMissingBound);
  form_.mapBounds.xMax = config.GetReal("MAP_X_MAX", kMissingBound);
  form_.mapBounds.yMin = config.GetReal("MAP_Y_MIN", kMissingBound);
  form_.mapBounds.yMax = config.GetReal("MAP_Y_MAX", kMissingBound);
  // A bound too large for single precision reads as infinity; no row can hold it.
  const MapRange& bounds = form_.mapBounds;
  const bool allFinite = std::isfinite(bounds.xMin) && std::isfinite(bounds.xMax) &&
                         std::isfinite(bounds.yMin) && std::isfinite(bounds.yMax);
  if (!allFinite || bounds.xMin > bounds.xMax || bounds.yMin > bounds.yMax) {
    messages_.Append(DialogMessage::kLocationRange);
    messages_.Append(DialogMessage::kSettingsCannotRun);
    return false;
  }

  form_.minOuidChars = config.GetInt("MIN_OUID_CHARS", kMissingInt);
  form_.maxOuidChars = config.GetInt("MAX_OUID_CHARS", kMissingInt);
  form_.defaultOuidDigits = config.GetInt("DEFAULT_OUID_DIGITS", kMissingInt);
  // With no digit at all every object UID would be empty text, which no database loads.
  if (form_.minOuidChars < 1 || form_.maxOuidChars < form_.minOuidChars ||
      form_.defaultOuidDigits < form_.minOuidChars ||
      form_.defaultOuidDigits > form_.maxOuidChars) {
    messages_.Append(DialogMessage::kOuidRange);
    messages_.Append(DialogMessage::kSettingsCannotRun);
    return false;
  }

  form_.fuelMode = FuelModeFromSetting(config.GetText("DEFAULT_VEHICLE_FUEL"));
  form_.damageMode = DamageModeFromSetting(config.GetText("DEFAULT_VEHICLE_DAMAGE"));

  form_.scaleValuesMin = config.GetInt("SCALE_VALUES_MIN", kMissingInt);
  form_.scaleValuesMax = config.GetInt("SCALE_VALUES_MAX", kMissingInt);
  // The slider values become fuel and damage fractions, which cannot be negative.
  if (form_.scaleValuesMin < 0 || form_.scaleValuesMax <= form_.scaleValuesMin) {
    messages_.Append(DialogMessage::kSliderRange);
    messages_.Append(DialogMessage::kSettingsCannotRun);
    return false;
  }

  form_.defaultOutputFileName = config.GetText("DEFAULT_OUTPUT_FILENAME");
  return true;
}

// Returns the form to the choice of the distribution file. Every text set below runs its box's
// handler, which is how the digits and the output file name get their final values.
void CTavrineDlg::ResetForm() {
  DisableAllInputs();
  distribution_.Reset();
  specData_.Reset();
  window_.EnableControl(ControlId::kDistributionPath, true);
  window_.EnableControl(ControlId::kSelect, true);
  controls_.SetText(ControlId::kDistributionPath, " ");

  form_.mapRange.xMax = form_.mapBounds.xMax;
  form_.mapRange.xMin = form_.mapBounds.xMin;
  form_.mapRange.yMax = form_.mapBounds.yMax;
  form_.mapRange.yMin = form_.mapBounds.yMin;
  form_.vehicleCount = 0;
  controls_.SetInt(ControlId::kVehicleCount, 0);
  controls_.SetReal(ControlId::kXMin, form_.mapBounds.xMin);
  controls_.SetReal(ControlId::kXMax, form_.mapBounds.xMax);
  controls_.SetReal(ControlId::kYMin, form_.mapBounds.yMin);
  controls_.SetReal(ControlId::kYMax, form_.mapBounds.yMax);
  EnableControls(kCountAndMapBoxes, false);

  // The modes stay as the operator left them; the settings choose them only at start-up.
  window_.SetChecked(FuelRadioOf(form_.fuelMode), true);
  window_.SetChecked(DamageRadioOf(form_.damageMode), true);
  for (int slider : kSliders) {
    window_.SetSliderRange(slider, form_.scaleValuesMin, form_.scaleValuesMax);
    const bool isMinimum = slider == ControlId::kFuelMin || slider == ControlId::kDamageMin;
    window_.SetSliderPosition(slider, isMinimum ? form_.scaleValuesMax : form_.scaleValuesMin);
  }
  EnableControls(kConditionControls, false);

  form_.startingObjectId = 1;
  controls_.SetInt(ControlId::kStartingObjectId, 1);
  controls_.SetInt(ControlId::kObjectUidDigits, form_.defaultOuidDigits);
  EnableControls(kDatabaseControls, false);

  form_.outputFileName = form_.defaultOutputFileName;
  controls_.SetText(ControlId::kOutputFileName, form_.outputFileName);
  EnableControls(kOutputControls, false);

  form_.fuelMinimum = form_.scaleValuesMin;
  form_.damageMinimum = form_.scaleValuesMin;
  form_.fuelMaximum = form_.scaleValuesMax;
  form_.damageMaximum = form_.scaleValuesMax;
}

// Works whatever the settings were at start-up: after a failed start it resets with whatever
// the settings fields hold.
void CTavrineDlg::ClearMessagesAndReset() {
  messages_.Clear();
  ResetForm();
}
