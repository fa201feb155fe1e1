/*
 * Builds settings as ordered pairs, derives variants of them and stores them as two linked
 * settings files. With and Without take the settings by value and return the changed copy, so
 * calls can be nested and the caller's settings stay as they were. WriteSettingsFiles turns both
 * sets into text through SettingsFileText.
 */
#include "tests/support/settings_files.h"

#include <algorithm>

namespace tavrine {

Settings ValidSettings() {
  return {
      {"MAP_X_MIN", "-100"},
      {"MAP_X_MAX", "100"},
      {"MAP_Y_MIN", "-50"},
      {"MAP_Y_MAX", "50"},
      {"MIN_OUID_CHARS", "4"},
      {"MAX_OUID_CHARS", "12"},
      {"DEFAULT_OUID_DIGITS", "8"},
      {"DEFAULT_VEHICLE_FUEL", "RANDOM"},
      {"DEFAULT_VEHICLE_DAMAGE", "RANDOM"},
      {"SCALE_VALUES_MIN", "0"},
      {"SCALE_VALUES_MAX", "100"},
      {"DEFAULT_OUTPUT_FILENAME", "vehicles"},
      {"VEHICLE_SPEC_FILE", "VehicleSpecs.txt"},
  };
}

Settings With(Settings settings, std::string_view key, std::string_view value) {
  // Only the first pair with the key is changed and it keeps its place; Without removes every pair
  // with the key.
  const auto found = std::find_if(settings.begin(), settings.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found == settings.end()) {
    settings.emplace_back(key, value);
  } else {
    found->second = value;
  }
  return settings;
}

Settings Without(Settings settings, std::string_view key) {
  std::erase_if(settings, [&](const auto& entry) { return entry.first == key; });
  return settings;
}

std::string SettingsFileText(const Settings& settings) {
  std::string text;
  for (const auto& [key, value] : settings) {
    text += "[" + key + "] = " + (value.empty() ? std::string("(blank)") : value) + "\r\n";
  }
  return text + "[END]\r\n";
}

void WriteSettingsFiles(const TempFolder& folder, const Settings& defaults,
                        const Settings& overrides) {
  // With replaces a PROGRAM_CONFIG_FILE_NAME already among the defaults, so the link leads to the
  // override file written next.
  folder.WriteFile(kDefaultsFileName,
                   SettingsFileText(With(defaults, "PROGRAM_CONFIG_FILE_NAME", kOverrideFileName)));
  folder.WriteFile(kOverrideFileName, SettingsFileText(overrides));
}

RunSettings BeginCommitSettings() {
  RunSettings settings;
  settings.framing.opening = {"BEGIN;"};
  settings.framing.closing = {"COMMIT;"};
  return settings;
}

}  // namespace tavrine
