#include <array>

#include "app/control_groups.h"
#include "app/tavrine_dlg.h"

namespace tavrine {

namespace {

int FuelRadioOf(FuelMode mode) {
  switch (mode) {
    case FuelMode::kEmpty:
      return ControlId::kNoFuel;
    case FuelMode::kRandom:
      return ControlId::kRandomFuel;
    case FuelMode::kFull:
      return ControlId::kFullFuel;
  }
  return ControlId::kRandomFuel;
}

int DamageRadioOf(DamageMode mode) {
  return mode == DamageMode::kNone ? ControlId::kNotDamaged : ControlId::kRandomDamage;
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

// The form shows and holds its values within the settings that the run read, as far as it read
// them. The settings choose the modes only here, at start-up; a reset keeps the operator's.
void CTavrineDlg::TakeSettings() {
  static_cast<FormSettings&>(form_) = session_.Settings().form;
  form_.fuelMode = form_.startingFuelMode;
  form_.damageMode = form_.startingDamageMode;
}

// Returns the form to the choice of the distribution file. Every text set below runs its box's
// handler, which is how the digits and the output file name get their final values.
void CTavrineDlg::ResetForm() {
  const FormValues start = StartingFormValues(form_);
  DisableAllInputs();
  session_.Reset();
  window_.EnableControl(ControlId::kDistributionPath, true);
  window_.EnableControl(ControlId::kSelect, true);
  controls_.SetText(ControlId::kDistributionPath, " ");

  form_.mapRange = start.mapRange;
  form_.vehicleCount = start.vehicleCount;
  controls_.SetInt(ControlId::kVehicleCount, start.vehicleCount);
  // The boxes show the bounds themselves; their handlers take them as the starting values read.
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

  form_.startingObjectId = start.startingObjectId;
  controls_.SetInt(ControlId::kStartingObjectId, start.startingObjectId);
  // The box's handler holds the default within the digit limits.
  controls_.SetInt(ControlId::kObjectUidDigits, form_.defaultOuidDigits);
  EnableControls(kDatabaseControls, false);

  // The box shows the whole default name; its handler keeps what the box can hold.
  form_.outputFileName = start.outputFileName;
  controls_.SetText(ControlId::kOutputFileName, form_.defaultOutputFileName);
  EnableControls(kOutputControls, false);

  form_.fuelMinimum = start.fuelMinimum;
  form_.damageMinimum = start.damageMinimum;
  form_.fuelMaximum = start.fuelMaximum;
  form_.damageMaximum = start.damageMaximum;
}

// Works whatever the settings were at start-up: after a failed start it resets with whatever
// the settings fields hold.
void CTavrineDlg::ClearMessagesAndReset() {
  messages_.Clear();
  ResetForm();
}

}  // namespace tavrine
