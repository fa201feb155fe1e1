/*
 * Turns the outcome of loading the settings into message lines and a verdict on whether a run can
 * start. Refused lines come first, so they are told even when a later check ends the report early.
 */
#include "app/config_load_report.h"

#include "app/dialog_messages.h"
#include "config/config_store.h"
#include "config/text_conversion.h"

ConfigLoadReport ReportConfigLoad(const ConfigStore& store) {
  ConfigLoadReport report;
  for (const RefusedOverrideLine& refused : store.RefusedLines()) {
    const std::string_view reason = refused.reason == RefusedOverrideLine::Reason::kEqualsInKey
                                        ? DialogMessage::kOverrideLineEqualsInKey
                                        : DialogMessage::kOverrideLineTooLong;
    report.lines.push_back(std::string(reason) + store.OverridePath() +
                           std::string(DialogMessage::kAtLine) + IntToText(refused.lineNumber));
  }
  // Checked ahead of the general test, which would let this case through to `usable` if both loads
  // had succeeded.
  if (store.DefaultsLoaded() && store.OverrideIsDefaults()) {
    report.lines.emplace_back(DialogMessage::kOverrideIsDefaults);
    report.lines.emplace_back(DialogMessage::kSettingsCannotRun);
    return report;
  }
  if (!store.DefaultsLoaded() || !store.OverridesLoaded()) {
    report.lines.emplace_back(DialogMessage::kConfigurationUnusable);
    return report;
  }
  report.usable = true;
  return report;
}
