#pragma once

#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "commands/form_rules.h"

namespace tavrine {

// Takes the command line's values into the form that starts as the settings say, each checked
// against the limit that the form holds it within. The window corrects a value as it is typed;
// the command line refuses it. Returns what is wrong, naming the allowed range, or nothing.
std::optional<std::string> TakeOptionsIntoForm(const CliOptions& options,
                                               const FormSettings& settings, FormValues& values);

// --rows-per-statement in place of SQL_ROWS_PER_STATEMENT, for this run only.
void TakeStatementSizeIntoSettings(const CliOptions& options, RunSettings& settings);

// The placement options in place of the settings', for this run only. Their files are named
// relative to the current folder, not to the settings.
void TakePlacementOptions(const CliOptions& options, PlacementSettings& placement);

}  // namespace tavrine
