#pragma once

#include "commands/build_sql_command.h"
#include "map/map_range.h"

namespace tavrine {

// A form of random fuel and random damage, both up to 100 on a scale of 100, with 6 object UID
// digits, placing in `range`; the count and the first object ID left to the test.
inline BuildSqlForm RandomConditionsForm(const MapRange& range) {
  BuildSqlForm form;
  form.fuelMode = FuelMode::kRandom;
  form.damageMode = DamageMode::kRandom;
  form.fuelMaximum = 100;
  form.damageMaximum = 100;
  form.scaleValuesMax = 100;
  form.objectUidDigits = 6;
  form.mapRange = range;
  return form;
}

}  // namespace tavrine
