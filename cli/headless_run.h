#pragma once

#include <ostream>

#include "cli/cli_options.h"

namespace tavrine {

struct RunStreams {
  std::ostream& rows;      // standard output: the SQL when the output is "-"
  std::ostream& messages;  // standard error: the messages, the summary, the progress bar
  bool messagesOnTerminal;
};

// The window's road without the window: the settings and their check, SELECT on the named
// distribution file, Build SQL from the form that the options set. Returns the exit status.
int RunHeadless(const CliOptions& options, const RunStreams& streams);

}  // namespace tavrine
