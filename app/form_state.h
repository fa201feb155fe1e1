#pragma once

#include <cstdint>
#include <string>

#include "commands/build_sql_command.h"
#include "commands/row_builders.h"

// The values behind the form's inputs and the settings that the dialog read. Widths are exact.
struct FormState {
  int32_t vehicleCount = 0;
  MapRange mapBounds;  // MAP_X_MIN, MAP_X_MAX, MAP_Y_MIN, MAP_Y_MAX
  MapRange mapRange;
  int32_t minOuidChars = 0;
  int32_t maxOuidChars = 0;
  int32_t defaultOuidDigits = 0;
  int32_t objectUidDigits = 0;
  int32_t scaleValuesMin = 0;
  int32_t scaleValuesMax = 0;
  int32_t fuelMinimum = 0;
  int32_t fuelMaximum = 0;
  int32_t damageMinimum = 0;
  int32_t damageMaximum = 0;
  int32_t startingObjectId = 0;
  std::string defaultOutputFileName;
  std::string outputFileName;
  int32_t fuelMode = kFuelNone;        // -1: no fuel radio button checked
  int32_t damageMode = kDamageRandom;  // -1: no damage radio button checked
};
