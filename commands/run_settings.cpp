#include "commands/run_settings.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "commands/command_messages.h"
#include "commands/config_load_report.h"
#include "commands/placement_rules.h"
#include "config/config_store.h"
#include "config/text_conversion.h"

namespace tavrine {

namespace {

using namespace CommandMessage;

constexpr float kMissingBound = -990999.0f;
// What a whole-number setting reads as when its key is missing: a value no setting means, so
// that a count of lines or a limit left out is seen as such.
constexpr int32_t kMissingWholeNumber = -999909;

bool FailSettings(const MessageSink& appendMessage, const Message& reason) {
  appendMessage(reason);
  appendMessage(SettingsCannotRun());
  return false;
}

bool FailSettingRange(const MessageSink& appendMessage, std::string_view key) {
  return FailSettings(appendMessage, SettingRange(key));
}

// One block of the SQL file's lines: as many as its count key says, each from its numbered key.
struct LineBlock {
  std::string_view countKey;
  std::string_view lineKeyPrefix;
  int32_t whenMissing;
  // A count below this can only be a slip. Below 1 but not below this, it means no lines, as a
  // missing one does.
  int32_t lowestCount;
  std::vector<std::string> FramingSettings::*lines;
};

constexpr int32_t kAnyCount = std::numeric_limits<int32_t>::min();
constexpr LineBlock kLineBlocks[] = {
    {"SQL_FILE_START_LINES", "SQL_START_LINE_", kMissingWholeNumber, kAnyCount,
     &FramingSettings::opening},
    {"SQL_FILE_STOP_LINES", "SQL_STOP_LINE_", kMissingWholeNumber, kAnyCount,
     &FramingSettings::closing},
    {"SQL_STATEMENT_LINES", "SQL_STATEMENT_LINE_", 0, 0, &FramingSettings::statement},
};

// The SQL file's lines as they stand; a missing numbered key gives an empty line. A block whose
// count is out of its range gets no lines: the result is then the first such count key, for the
// checks to refuse in their turn.
std::optional<std::string_view> ReadFramingLines(const ConfigStore& config,
                                                 FramingSettings& framing) {
  std::optional<std::string_view> refused;
  for (const LineBlock& block : kLineBlocks) {
    const int32_t count = config.GetInt(block.countKey, block.whenMissing);
    std::vector<std::string>& lines = framing.*block.lines;
    lines.clear();
    if (count < block.lowestCount || count > kMostSqlLines) {
      if (!refused) refused = block.countKey;
      continue;
    }
    for (int32_t line = 1; line <= count; ++line) {
      lines.push_back(config.GetText(std::string(block.lineKeyPrefix) + IntToText(line)));
    }
  }
  return refused;
}

// Without SQL_ROWS_PER_STATEMENT every row goes into one statement.
bool ReadRowsPerStatement(const ConfigStore& config, FramingSettings& framing,
                          const MessageSink& appendMessage) {
  constexpr std::string_view kRowsPerStatement = "SQL_ROWS_PER_STATEMENT";
  const bool split = config.HasKey(kRowsPerStatement);
  framing.rowsPerStatement = split ? config.GetInt(kRowsPerStatement, 0) : 0;
  if (split && framing.rowsPerStatement < kFewestRowsPerStatement) {
    return FailSettingRange(appendMessage, kRowsPerStatement);
  }
  return true;
}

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

  // A mode that the settings do not name is random.
  settings.startingFuelMode =
      ReadFuelMode(config.GetText("DEFAULT_VEHICLE_FUEL"), Spelling::kSettings)
          .value_or(FuelMode::kRandom);
  settings.startingDamageMode =
      ReadDamageMode(config.GetText("DEFAULT_VEHICLE_DAMAGE"), Spelling::kSettings)
          .value_or(DamageMode::kRandom);

  settings.scaleValuesMin = config.GetInt("SCALE_VALUES_MIN", kMissingWholeNumber);
  settings.scaleValuesMax = config.GetInt("SCALE_VALUES_MAX", kMissingWholeNumber);
  // The slider values become fuel and damage fractions, which cannot be negative.
  if (settings.scaleValuesMin < 0 || settings.scaleValuesMax <= settings.scaleValuesMin) {
    return FailSettings(appendMessage, SliderRange());
  }

  settings.defaultOutputFileName = config.GetText("DEFAULT_OUTPUT_FILENAME");
  return true;
}

// Each placement setting is optional. A value that is there and does not read is refused: the
// result is then the line that says so.
std::optional<Message> ReadPlacementSettings(const ConfigStore& config,
                                             PlacementSettings& settings) {
  settings.maskFile = config.GetText("MAP_MASK_FILE");
  settings.mapImageFile = config.GetText("MAP_IMAGE_FILE");

  const std::optional<std::vector<std::string>> waterTypes =
      ReadWaterTypes(config.GetText("WATER_TYPES"));
  if (!waterTypes) return WaterTypesSetting();
  settings.waterTypes = *waterTypes;

  const std::string spacingText = config.GetText("MIN_VEHICLE_SPACING");
  const std::optional<float> spacing =
      IsBlank(spacingText) ? std::optional<float>(0.0f) : ReadSpacing(spacingText);
  if (!spacing) return SpacingSetting();
  settings.minSpacing = *spacing;

  const std::optional<int32_t> zones = ReadKeyCount(config.GetText("MAP_ZONES"), kMostZones);
  if (!zones) return ZonesSetting();
  settings.zones.clear();
  for (int32_t i = 1; i <= *zones; ++i) {
    const std::string key = "MAP_ZONE_" + std::to_string(i);
    std::optional<ZoneSetting> zone = ReadZone(config.GetText(key));
    if (!zone) return NotAZone(key);
    settings.zones.push_back(std::move(*zone));
  }

  const std::optional<std::vector<TypeLimit>> limits =
      ReadTypeLimits(config.GetText("TYPE_LIMITS"));
  if (!limits) return TypeLimitsSetting();
  settings.typeLimits = *limits;

  const std::string countsText = config.GetText("DISTRIBUTION_COUNTS");
  const std::optional<CountsRule> counts = IsBlank(countsText)
                                               ? std::optional<CountsRule>(CountsRule::kWeights)
                                               : ReadCountsRule(countsText, Spelling::kSettings);
  if (!counts) return CountsSetting();
  settings.SetCountsRule(*counts);

  settings.spotsFile = config.GetText("SPAWN_SPOTS_FILE");

  const std::optional<int32_t> worldFiles =
      ReadKeyCount(config.GetText("WORLD_FILES"), kMostWorldFiles);
  if (!worldFiles) return WorldFilesSetting();
  settings.worldFiles.clear();
  for (int32_t i = 1; i <= *worldFiles; ++i) {
    settings.worldFiles.push_back(config.GetText("WORLD_FILE_" + std::to_string(i)));
  }
  return std::nullopt;
}

}  // namespace

bool ReadRunSettings(const ConfigStore& config, RunSettings& settings,
                     const MessageSink& appendMessage) {
  settings.vehicleSpecFile = config.GetText("VEHICLE_SPEC_FILE");
  const std::optional<std::string_view> refusedLineCount =
      ReadFramingLines(config, settings.framing);

  const ConfigLoadReport load = ReportConfigLoad(config);
  for (const Message& message : load.lines) appendMessage(message);
  if (!load.usable) return false;

  if (!ReadFormSettings(config, settings.form, appendMessage)) return false;
  if (refusedLineCount) return FailSettingRange(appendMessage, *refusedLineCount);
  if (!ReadRowsPerStatement(config, settings.framing, appendMessage)) return false;
  if (const std::optional<Message> refused = ReadPlacementSettings(config, settings.placement)) {
    return FailSettings(appendMessage, *refused);
  }
  return true;
}

}  // namespace tavrine
