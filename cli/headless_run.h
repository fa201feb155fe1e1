#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "config/run_environment.h"

namespace tavrine {

struct RunStreams {
  std::ostream& rows;      // standard output: the SQL when the output is "-"
  std::ostream& messages;  // standard error: the messages, the summary, the progress bar
  bool messagesOnTerminal;
};

// The window's road without the window: the settings and their check, SELECT on the named
// distribution file, Build SQL from the form that the options set. Returns the exit status.
// The settings lie in the environment's module directory unless --settings names them; its
// clock gives the seed and, without --time, the rows' time stamp.
int RunHeadless(const CliOptions& options, const RunStreams& streams,
                const RunEnvironment& environment);

}  // namespace tavrine
