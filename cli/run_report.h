#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/progress_bar.h"
#include "commands/command_context.h"

namespace tavrine {

// The run's messages on standard error: the lines that the window's message list would show,
// each as one line. A row's line shows only when verbose; a quiet run keeps its lines
// back and shows them only if it fails, so that a failure is never silent.
class RunReport {
 public:
  RunReport(std::ostream& err, Verbosity verbosity);
  RunReport(const RunReport&) = delete;
  RunReport& operator=(const RunReport&) = delete;

  // Where the commands append their lines.
  const MessageSink& Sink() const { return sink_; }
  // A line of the run's own: not shown when quiet.
  void Say(const Message& message);
  // Ends a run that read or wrote nothing: shows the lines kept back. Returns kExitFailed.
  int Fail();
  // The bar to keep clear of while lines are shown; null for none.
  void ShowAlongside(ProgressBar* bar) { bar_ = bar; }

 private:
  void Take(const Message& message);
  void Show(const std::string& line);

  std::ostream& err_;
  Verbosity verbosity_;
  std::vector<Message> keptBack_;
  ProgressBar* bar_ = nullptr;
  MessageSink sink_;
};

}  // namespace tavrine
