/*
 * Streams and arguments are already plain bytes here; only SIGPIPE needs handling, and ignoring it
 * makes the write fail with EPIPE.
 */
#include <unistd.h>

#include <csignal>

#include "config/console.h"

namespace tavrine {

void PrepareStandardStreams() {
  std::signal(SIGPIPE, SIG_IGN);
}

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace tavrine
