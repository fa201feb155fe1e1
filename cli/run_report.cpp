/*
 * Passes messages on to the error stream, or keeps them back when quiet, so that a failure can
 * still show what led up to it.
 */
#include "cli/run_report.h"

namespace tavrine {

RunReport::RunReport(std::ostream& err, Verbosity verbosity)
    : err_(err), verbosity_(verbosity), sink_([this](const Message& message) { Take(message); }) {}

void RunReport::Take(const Message& message) {
  // Comes before the quiet check, so row progress is not kept back either.
  if (message.kind == MessageKind::kRowProgress && verbosity_ != Verbosity::kVerbose) return;
  if (verbosity_ == Verbosity::kQuiet) {
    keptBack_.push_back(message);
    return;
  }
  Show(message.text);
}

void RunReport::Say(const Message& message) {
  if (verbosity_ != Verbosity::kQuiet) Show(message.text);
}

int RunReport::Fail() {
  for (const Message& message : keptBack_) Show(message.text);
  keptBack_.clear();
  return kExitFailed;
}

void RunReport::Show(const std::string& line) {
  // Otherwise the line would be written onto the end of the bar.
  if (bar_ != nullptr) bar_->Clear();
  err_ << line << '\n' << std::flush;
}

}  // namespace tavrine
