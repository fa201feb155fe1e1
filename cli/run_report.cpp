#include "cli/run_report.h"

#include "commands/command_messages.h"

RunReport::RunReport(std::ostream& err, Verbosity verbosity)
    : err_(err), verbosity_(verbosity), sink_([this](const std::string& line) { Message(line); }) {}

void RunReport::Message(const std::string& line) {
  const bool perVehicle = line.starts_with(CommandMessage::kSpawning);
  if (perVehicle && verbosity_ != Verbosity::kVerbose) return;
  if (verbosity_ == Verbosity::kQuiet) {
    keptBack_.push_back(line);
    return;
  }
  Show(line);
}

void RunReport::Say(std::string_view line) {
  if (verbosity_ != Verbosity::kQuiet) Show(line);
}

int RunReport::Fail() {
  for (const std::string& line : keptBack_) Show(line);
  keptBack_.clear();
  return kExitFailed;
}

void RunReport::Show(std::string_view line) {
  if (bar_ != nullptr) bar_->Clear();
  err_ << line << '\n' << std::flush;
}
