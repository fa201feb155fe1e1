#include <cstdint>

#include "app/control_groups.h"
#include "app/tavrine_dlg.h"

namespace tavrine {

// One axis of the map range: its two boxes and its two fields, in the range and in the bounds.
struct CTavrineDlg::MapAxis {
  int minimumId;
  int maximumId;
  float MapRange::*minimum;
  float MapRange::*maximum;
};

// A minimum slider and a maximum slider with the values they set.
struct CTavrineDlg::SliderPair {
  int minimumId;
  int maximumId;
  int32_t FormState::*minimum;
  int32_t FormState::*maximum;
};

void CTavrineDlg::RunTextHandler(int id) {
  static constexpr MapAxis kXAxis{ControlId::kXMin, ControlId::kXMax, &MapRange::xMin,
                                  &MapRange::xMax};
  static constexpr MapAxis kYAxis{ControlId::kYMin, ControlId::kYMax, &MapRange::yMin,
                                  &MapRange::yMax};
  switch (id) {
    case ControlId::kVehicleCount:
      OnVehicleCountChanged();
      break;
    case ControlId::kXMin:
      OnMapValueChanged(kXAxis, true);
      break;
    case ControlId::kXMax:
      OnMapValueChanged(kXAxis, false);
      break;
    case ControlId::kYMin:
      OnMapValueChanged(kYAxis, true);
      break;
    case ControlId::kYMax:
      OnMapValueChanged(kYAxis, false);
      break;
    case ControlId::kStartingObjectId:
      OnStartingObjectIdChanged();
      break;
    case ControlId::kObjectUidDigits:
      OnObjectUidDigitsChanged();
      break;
    case ControlId::kOutputFileName:
      OnOutputFileNameChanged();
      break;
    default:  // the distribution path box: nothing reads what is typed into it
      break;
  }
}

void CTavrineDlg::OnSliderReleased(int id) {
  if (building_) return;
  static constexpr SliderPair kFuel{ControlId::kFuelMin, ControlId::kFuelMax,
                                    &FormState::fuelMinimum, &FormState::fuelMaximum};
  static constexpr SliderPair kDamage{ControlId::kDamageMin, ControlId::kDamageMax,
                                      &FormState::damageMinimum, &FormState::damageMaximum};
  switch (id) {
    case ControlId::kFuelMin:
      OnPairSliderReleased(kFuel, true);
      break;
    case ControlId::kFuelMax:
      OnPairSliderReleased(kFuel, false);
      break;
    case ControlId::kDamageMin:
      OnPairSliderReleased(kDamage, true);
      break;
    case ControlId::kDamageMax:
      OnPairSliderReleased(kDamage, false);
      break;
    default:
      break;
  }
}

void CTavrineDlg::OnVehicleCountChanged() {
  form_.vehicleCount = controls_.ReadInt(ControlId::kVehicleCount);
  if (form_.vehicleCount < 0) {
    form_.vehicleCount = 0;
    controls_.SetInt(ControlId::kVehicleCount, 0);
  }
  UpdateFormEnabledState();
}

void CTavrineDlg::UpdateFormEnabledState() {
  if (form_.vehicleCount < kFewestVehiclesToBuild) {
    EnableControls(ControlGroup::kCountCloses, false);
    return;
  }
  EnableControls(ControlGroup::kCountOpensFirst, true);
  UpdateSliderEnabledState();
  EnableControls(ControlGroup::kCountOpensThen, true);
  window_.EnableControl(ControlId::kBuildSql, !form_.outputFileName.empty());
}

void CTavrineDlg::UpdateSliderEnabledState() {
  const bool randomFuel = window_.IsChecked(ControlId::kRandomFuel);
  window_.EnableControl(ControlId::kFuelMin, randomFuel);
  window_.EnableControl(ControlId::kFuelMax, randomFuel);
  const bool randomDamage = window_.IsChecked(ControlId::kRandomDamage);
  window_.EnableControl(ControlId::kDamageMin, randomDamage);
  window_.EnableControl(ControlId::kDamageMax, randomDamage);
}

// Holds the changed end of the axis within the bounds; a minimum raised above its maximum drags
// the maximum up with it, a maximum lowered below its minimum drags the minimum down.
void CTavrineDlg::OnMapValueChanged(const MapAxis& axis, bool minimumChanged) {
  float& minimum = form_.mapRange.*axis.minimum;
  float& maximum = form_.mapRange.*axis.maximum;
  minimum = controls_.ReadReal(axis.minimumId);
  maximum = controls_.ReadReal(axis.maximumId);
  const ValueLimits<float> limits =
      MapAxisLimits(form_.mapBounds.*axis.minimum, form_.mapBounds.*axis.maximum);
  const int changedId = minimumChanged ? axis.minimumId : axis.maximumId;
  float& changed = minimumChanged ? minimum : maximum;
  if (changed < limits.lowest) {
    changed = limits.lowest;
    controls_.SetReal(changedId, changed);
  } else if (changed > limits.highest) {
    changed = limits.highest;
    controls_.SetReal(changedId, changed);
  }
  if (minimum <= maximum) return;
  if (minimumChanged) {
    maximum = minimum;
    controls_.SetReal(axis.maximumId, maximum);
  } else {
    minimum = maximum;
    controls_.SetReal(axis.minimumId, minimum);
  }
}

// The boxes are set in this order so that each handler finds its partner already in range.
void CTavrineDlg::OnResetRanges() {
  controls_.SetReal(ControlId::kXMax, form_.mapBounds.xMax);
  controls_.SetReal(ControlId::kXMin, form_.mapBounds.xMin);
  controls_.SetReal(ControlId::kYMax, form_.mapBounds.yMax);
  controls_.SetReal(ControlId::kYMin, form_.mapBounds.yMin);
}

// A group with no radio button checked builds as random, and the next reset checks the random
// one: the mode is random.
void CTavrineDlg::OnFuelRadio() {
  if (window_.IsChecked(ControlId::kNoFuel)) {
    form_.fuelMode = FuelMode::kEmpty;
  } else if (window_.IsChecked(ControlId::kRandomFuel)) {
    form_.fuelMode = FuelMode::kRandom;
  } else if (window_.IsChecked(ControlId::kFullFuel)) {
    form_.fuelMode = FuelMode::kFull;
  } else {
    form_.fuelMode = FuelMode::kRandom;
  }
  UpdateSliderEnabledState();
}

void CTavrineDlg::OnDamageRadio() {
  if (window_.IsChecked(ControlId::kRandomDamage)) {
    form_.damageMode = DamageMode::kRandom;
  } else if (window_.IsChecked(ControlId::kNotDamaged)) {
    form_.damageMode = DamageMode::kNone;
  } else {
    form_.damageMode = DamageMode::kRandom;
  }
  UpdateSliderEnabledState();
}

// The sliders show their lowest position at the top, so a smaller position is a higher value. A
// minimum released above its maximum, or a maximum released below its minimum, brings the
// partner to the same position.
void CTavrineDlg::OnPairSliderReleased(const SliderPair& pair, bool minimumReleased) {
  const int32_t minimumPosition = window_.GetSliderPosition(pair.minimumId);
  form_.*pair.minimum = SliderValue(form_, minimumPosition);
  const int32_t maximumPosition = window_.GetSliderPosition(pair.maximumId);
  form_.*pair.maximum = SliderValue(form_, maximumPosition);
  if (minimumPosition >= maximumPosition) return;
  const int32_t released = minimumReleased ? minimumPosition : maximumPosition;
  window_.SetSliderPosition(minimumReleased ? pair.maximumId : pair.minimumId, released);
  form_.*(minimumReleased ? pair.maximum : pair.minimum) = SliderValue(form_, released);
}

void CTavrineDlg::OnStartingObjectIdChanged() {
  form_.startingObjectId = controls_.ReadInt(ControlId::kStartingObjectId);
  if (form_.startingObjectId < kLowestStartingObjectId) {
    form_.startingObjectId = kLowestStartingObjectId;
    controls_.SetInt(ControlId::kStartingObjectId, kLowestStartingObjectId);
  }
}

void CTavrineDlg::OnObjectUidDigitsChanged() {
  const int32_t typed = controls_.ReadInt(ControlId::kObjectUidDigits);
  form_.objectUidDigits = HeldObjectUidDigits(form_, typed);
  if (form_.objectUidDigits != typed) {
    controls_.SetInt(ControlId::kObjectUidDigits, form_.objectUidDigits);
  }
}

// "+" and "-" start from the box, not the field, and let the box's handler take the new value.
void CTavrineDlg::StepObjectUidDigits(int32_t step) {
  form_.objectUidDigits = controls_.ReadInt(ControlId::kObjectUidDigits);
  const int32_t digits = form_.objectUidDigits;
  const bool canStep = step > 0 ? digits < form_.maxOuidChars : digits > form_.minOuidChars;
  if (!canStep) return;
  form_.objectUidDigits = digits + step;
  controls_.SetInt(ControlId::kObjectUidDigits, form_.objectUidDigits);
}

void CTavrineDlg::OnOutputFileNameChanged() {
  form_.outputFileName = controls_.ReadText(ControlId::kOutputFileName);
  window_.EnableControl(ControlId::kBuildSql, !form_.outputFileName.empty());
}

}  // namespace tavrine
