#include "commands/config_load_report.h"

#include "commands/command_messages.h"
#include "config/config_store.h"
#include "config/text_conversion.h"

ConfigLoadReport ReportConfigLoad(const ConfigStore& store) {
  ConfigLoadReport report;
  for (const RefusedOverrideLine& refused : store.RefusedLines()) {
    const std::string_view reason = refused.reason == RefusedOverrideLine::Reason::kEqualsInKey
                                        ? CommandMessage::kOverrideLineEqualsInKey
                                        : CommandMessage::kOverrideLineTooLong;
    report.lines.push_back(std::string(reason) + store.OverridePath() +
                           std::string(CommandMessage::kAtLine) + IntToText(refused.lineNumber));
  }
  if (store.DefaultsLoaded() && store.OverrideIsDefaults()) {
    report.lines.emplace_back(CommandMessage::kOverrideIsDefaults);
    report.lines.emplace_back(CommandMessage::kSettingsCannotRun);
    return report;
  }
  if (!store.DefaultsLoaded() || !store.OverridesLoaded()) {
    report.lines.emplace_back(CommandMessage::kConfigurationUnusable);
    return report;
  }
  report.usable = true;
  return report;
}
