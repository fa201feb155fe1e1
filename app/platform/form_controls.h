#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/platform/control_ids.h"
#include "app/platform/form_texts.h"

namespace tavrine {

enum class ControlKind { kEdit, kPushButton, kRadio, kSlider, kList };

// Where a control stands on the form, top to bottom. The radio buttons of one group check one
// another out when the operator clicks one.
enum class FormGroup {
  kTypeDistribution,
  kNumberAndGeography,
  kFuel,
  kDamage,
  kDatabase,
  kOutput,
  kMessages,
  kBottomRow,
};

// One control of the main form. `label` is what the operator reads it by: a button's own text,
// the text beside an edit box, the accessible name of a slider or the list.
struct FormControl {
  int id;
  ControlKind kind;
  const char* label;
  FormGroup group;
};

// Every control of the main form, in the order the dialog binds them (which is the order in
// which it disables its inputs), then those it leaves unbound. Both windows build the form from
// it; the Win32 dialog resource lays them out.
inline constexpr std::array kFormControls{
    FormControl{ControlId::kDistributionPath, ControlKind::kEdit, FORM_TEXT_DISTRIBUTION_PATH,
                FormGroup::kTypeDistribution},
    FormControl{ControlId::kSelect, ControlKind::kPushButton, FORM_TEXT_SELECT,
                FormGroup::kTypeDistribution},
    FormControl{ControlId::kVehicleCount, ControlKind::kEdit, FORM_TEXT_VEHICLE_COUNT,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kXMin, ControlKind::kEdit, FORM_TEXT_X_MIN,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kXMax, ControlKind::kEdit, FORM_TEXT_X_MAX,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kYMin, ControlKind::kEdit, FORM_TEXT_Y_MIN,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kYMax, ControlKind::kEdit, FORM_TEXT_Y_MAX,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kResetRanges, ControlKind::kPushButton, FORM_TEXT_RESET_RANGES,
                FormGroup::kNumberAndGeography},
    FormControl{ControlId::kNoFuel, ControlKind::kRadio, FORM_TEXT_NO_FUEL, FormGroup::kFuel},
    FormControl{ControlId::kRandomFuel, ControlKind::kRadio, FORM_TEXT_RANDOM_FUEL,
                FormGroup::kFuel},
    FormControl{ControlId::kFullFuel, ControlKind::kRadio, FORM_TEXT_FULL_FUEL, FormGroup::kFuel},
    FormControl{ControlId::kFuelMin, ControlKind::kSlider, FORM_TEXT_FUEL " " FORM_TEXT_SLIDER_MIN,
                FormGroup::kFuel},
    FormControl{ControlId::kFuelMax, ControlKind::kSlider, FORM_TEXT_FUEL " " FORM_TEXT_SLIDER_MAX,
                FormGroup::kFuel},
    FormControl{ControlId::kNotDamaged, ControlKind::kRadio, FORM_TEXT_NOT_DAMAGED,
                FormGroup::kDamage},
    FormControl{ControlId::kRandomDamage, ControlKind::kRadio, FORM_TEXT_RANDOM_DAMAGE,
                FormGroup::kDamage},
    FormControl{ControlId::kDamageMin, ControlKind::kSlider,
                FORM_TEXT_DAMAGE " " FORM_TEXT_SLIDER_MIN, FormGroup::kDamage},
    FormControl{ControlId::kDamageMax, ControlKind::kSlider,
                FORM_TEXT_DAMAGE " " FORM_TEXT_SLIDER_MAX, FormGroup::kDamage},
    FormControl{ControlId::kStartingObjectId, ControlKind::kEdit, FORM_TEXT_STARTING_OBJECT_ID,
                FormGroup::kDatabase},
    FormControl{ControlId::kObjectUidDigits, ControlKind::kEdit, FORM_TEXT_OBJECT_UID_DIGITS,
                FormGroup::kDatabase},
    FormControl{ControlId::kPlus, ControlKind::kPushButton, FORM_TEXT_PLUS, FormGroup::kDatabase},
    FormControl{ControlId::kMinus, ControlKind::kPushButton, FORM_TEXT_MINUS, FormGroup::kDatabase},
    FormControl{ControlId::kOutputFileName, ControlKind::kEdit, FORM_TEXT_OUTPUT_FILE_NAME,
                FormGroup::kOutput},
    FormControl{ControlId::kBuildSql, ControlKind::kPushButton, FORM_TEXT_BUILD_SQL,
                FormGroup::kOutput},
    FormControl{ControlId::kMessages, ControlKind::kList, FORM_TEXT_MESSAGES, FormGroup::kMessages},
    FormControl{ControlId::kClearAndReset, ControlKind::kPushButton, FORM_TEXT_CLEAR_AND_RESET,
                FormGroup::kBottomRow},
    FormControl{ControlId::kShowMap, ControlKind::kPushButton, FORM_TEXT_SHOW_MAP,
                FormGroup::kBottomRow},
    FormControl{ControlId::kDone, ControlKind::kPushButton, FORM_TEXT_DONE, FormGroup::kBottomRow},
};

// The control with this id, or null.
constexpr const FormControl* FindFormControl(int id) {
  const auto found = std::find_if(kFormControls.begin(), kFormControls.end(),
                                  [id](const FormControl& control) { return control.id == id; });
  return found == kFormControls.end() ? nullptr : &*found;
}

constexpr bool IsControlOfKind(int id, ControlKind kind) {
  const FormControl* control = FindFormControl(id);
  return control != nullptr && control->kind == kind;
}

// The form's label of the control; empty for an id that names none.
constexpr const char* LabelOf(int id) {
  const FormControl* control = FindFormControl(id);
  return control == nullptr ? "" : control->label;
}

// Whether clicking radio button `clicked` unchecks `other`: both radio buttons of one group.
constexpr bool IsRadioPartner(int clicked, int other) {
  const FormControl* a = FindFormControl(clicked);
  const FormControl* b = FindFormControl(other);
  return a != nullptr && b != nullptr && a->kind == ControlKind::kRadio &&
         b->kind == ControlKind::kRadio && a->group == b->group;
}

}  // namespace tavrine
