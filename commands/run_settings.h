#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_context.h"
#include "commands/vehicle_modes.h"
#include "map/map_range.h"
#include "placement/placement_settings.h"

namespace tavrine {

class ConfigStore;

// Every setting of a run, read from the settings files once, when the run starts; nothing else
// reads a settings key. Each key is named beside the field that holds it.

// The settings that the form reads. Until they are read, the modes are those of a new form.
struct FormSettings {
  MapRange mapBounds;                            // MAP_X_MIN, MAP_X_MAX, MAP_Y_MIN, MAP_Y_MAX
  int32_t minOuidChars = 0;                      // MIN_OUID_CHARS
  int32_t maxOuidChars = 0;                      // MAX_OUID_CHARS
  int32_t defaultOuidDigits = 0;                 // DEFAULT_OUID_DIGITS
  FuelMode startingFuelMode = FuelMode::kEmpty;  // DEFAULT_VEHICLE_FUEL
  DamageMode startingDamageMode = DamageMode::kRandom;  // DEFAULT_VEHICLE_DAMAGE
  int32_t scaleValuesMin = 0;                           // SCALE_VALUES_MIN
  int32_t scaleValuesMax = 0;                           // SCALE_VALUES_MAX
  std::string defaultOutputFileName;                    // DEFAULT_OUTPUT_FILENAME
};

// The lines that the SQL file carries as the settings write them, around and between its rows.
struct FramingSettings {
  std::vector<std::string> opening;    // SQL_FILE_START_LINES, SQL_START_LINE_1 ...
  std::vector<std::string> statement;  // SQL_STATEMENT_LINES, SQL_STATEMENT_LINE_1 ...
  std::vector<std::string> closing;    // SQL_FILE_STOP_LINES, SQL_STOP_LINE_1 ...
  // SQL_ROWS_PER_STATEMENT; 0 when the settings leave it out: every row in one statement.
  int32_t rowsPerStatement = 0;
};

struct RunSettings {
  FormSettings form;
  std::string vehicleSpecFile;  // VEHICLE_SPEC_FILE, beside the defaults file
  FramingSettings framing;
  PlacementSettings placement;  // file names as the settings give them
};

// A statement holds at least one row.
inline constexpr int32_t kFewestRowsPerStatement = 1;
// Each of SQL_FILE_START_LINES, SQL_STATEMENT_LINES and SQL_FILE_STOP_LINES writes at most this
// many lines: a count beyond it is a typing slip, and would keep Build SQL writing empty lines
// for hours.
inline constexpr int32_t kMostSqlLines = 1000;

// Reads every setting from `config` and checks them, stopping at the first failed check with its
// two lines. The form's values land in `settings` in order as they are read, so a failed check
// leaves the earlier ones set (the window's reset after a failed start works with them). The
// spec file and the SQL file's lines are read whatever the checks say: SELECT and Build SQL after
// such a reset read them too.
bool ReadRunSettings(const ConfigStore& config, RunSettings& settings,
                     const MessageSink& appendMessage);

}  // namespace tavrine
