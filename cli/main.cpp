#include <unistd.h>

#include <csignal>
#include <iostream>

#include "cli/cli_options.h"
#include "cli/headless_run.h"
#include "picture/picture_caches.h"

int main(int argc, char* argv[]) {
  // A reader that goes away early (a pipe into "head") is a failed write, reported as such,
  // rather than a silent end.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (!parsed.options) return parsed.exitStatus;
  const RunStreams streams{std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  const int status = RunHeadless(*parsed.options, streams);
  // Drawing text filled cairo's and fontconfig's caches; they go before the process does.
  ReleasePictureCaches();
  return status;
}
