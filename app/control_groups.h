#pragma once

#include <array>
#include <span>

#include "app/platform/control_ids.h"

namespace tavrine {

// The sets of controls that the dialog enables and disables together, in the order it does so.
namespace ControlGroup {
// Every input of the form; the message list, "Clear Messages and Reset" and DONE stay enabled.
inline constexpr std::array kAllInputs{ControlId::kDistributionPath,
                                       ControlId::kSelect,
                                       ControlId::kVehicleCount,
                                       ControlId::kXMin,
                                       ControlId::kXMax,
                                       ControlId::kYMin,
                                       ControlId::kYMax,
                                       ControlId::kResetRanges,
                                       ControlId::kNoFuel,
                                       ControlId::kRandomFuel,
                                       ControlId::kFullFuel,
                                       ControlId::kFuelMin,
                                       ControlId::kFuelMax,
                                       ControlId::kNotDamaged,
                                       ControlId::kRandomDamage,
                                       ControlId::kDamageMin,
                                       ControlId::kDamageMax,
                                       ControlId::kStartingObjectId,
                                       ControlId::kObjectUidDigits,
                                       ControlId::kPlus,
                                       ControlId::kMinus,
                                       ControlId::kOutputFileName,
                                       ControlId::kBuildSql};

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
