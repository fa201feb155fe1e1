#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"

namespace tavrine {

// The sets of controls that the dialog enables and disables together, in the order it does so.
namespace ControlGroup {
// Every input of the form, in the table's order: all but the message list and the bottom row
// ("Clear Messages and Reset", "Show Map" and DONE), which stay enabled.
constexpr bool IsInput(const FormControl& control) {
  return control.group != FormGroup::kMessages && control.group != FormGroup::kBottomRow;
}
inline constexpr auto kAllInputs = [] {
  std::array<int, std::count_if(kFormControls.begin(), kFormControls.end(), IsInput)> ids{};
  std::size_t next = 0;
  for (const FormControl& control : kFormControls) {
    if (IsInput(control)) ids[next++] = control.id;
  }
  return ids;
}();

// What a vehicle count above zero opens, up to the radio buttons...
inline constexpr std::array kCountOpensFirst{
    ControlId::kXMin,        ControlId::kXMax,        ControlId::kYMin,       ControlId::kYMax,
    ControlId::kResetRanges, ControlId::kNoFuel,      ControlId::kRandomFuel, ControlId::kFullFuel,
    ControlId::kNotDamaged,  ControlId::kRandomDamage};
// ...and after the sliders.
inline constexpr std::array kCountOpensThen{ControlId::kStartingObjectId,
                                            ControlId::kObjectUidDigits, ControlId::kPlus,
                                            ControlId::kMinus, ControlId::kOutputFileName};

// What a vehicle count of zero or less closes: every input after the file choice and the count,
// in the same order.
inline constexpr std::span<const int> kCountCloses = std::span(kAllInputs).subspan(3);
}  // namespace ControlGroup

}  // namespace tavrine
