#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/run_settings.h"
#include "config/config_store.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

// Settings as key/value pairs, written in this order.
using Settings = std::vector<std::pair<std::string, std::string>>;

// The override file that the written defaults file (kDefaultsFileName) names.
inline constexpr std::string_view kOverrideFileName = "Tavrine.overrides";

// Bounds -100..100 and -50..50, digits 4..12 (default 8), scale 0..100, random fuel and damage,
// output name "vehicles", spec file "VehicleSpecs.txt".
Settings ValidSettings();
// The settings with `key` set to `value` (appended when absent).
Settings With(Settings settings, std::string_view key, std::string_view value);
Settings Without(Settings settings, std::string_view key);
// A settings file: one "[KEY] = value" line per pair ("(blank)" for an empty value), each ending
// in CR LF, then "[END]".
std::string SettingsFileText(const Settings& settings);
// Writes the defaults file, naming the override file, and the override file into `folder`.
void WriteSettingsFiles(const TempFolder& folder, const Settings& defaults,
                        const Settings& overrides = {});

// Settings that frame the SQL file in "BEGIN;" and "COMMIT;" and leave every other setting as a
// run starts with it.
RunSettings BeginCommitSettings();

}  // namespace tavrine
