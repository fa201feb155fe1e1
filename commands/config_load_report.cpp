/*
 * Turns the state of a loaded ConfigStore into the operator's lines and a verdict: refused
 * override lines come first and do not by themselves make the settings unusable, then the first
 * cause that does ends the report.
 */
#include "commands/config_load_report.h"

#include "commands/command_messages.h"
#include "config/config_store.h"

namespace tavrine {

ConfigLoadReport ReportConfigLoad(const ConfigStore& store) {
  ConfigLoadReport report;
  for (const RefusedOverrideLine& refused : store.RefusedLines()) {
    report.lines.push_back(
        refused.reason == RefusedOverrideLine::Reason::kEqualsInKey
            ? CommandMessage::OverrideLineEqualsInKey(store.OverridePath(), refused.lineNumber)
            : CommandMessage::OverrideLineTooLong(store.OverridePath(), refused.lineNumber));
  }
  // Tested before the general failure so that this cause gets its own line; when the defaults did
  // not load, the next test answers instead.
  if (store.DefaultsLoaded() && store.OverrideIsDefaults()) {
    report.lines.push_back(CommandMessage::OverrideIsDefaults());
    report.lines.push_back(CommandMessage::SettingsCannotRun());
    return report;
  }
  if (!store.DefaultsLoaded() || !store.OverridesLoaded()) {
    report.lines.push_back(CommandMessage::ConfigurationUnusable());
    return report;
  }
  report.usable = true;
  return report;
}

}  // namespace tavrine
