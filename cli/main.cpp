/*
 * Turns the process's arguments into options, passes them with the standard streams to the
 * headless run, and returns the run's status. When parsing yields no options, the program ends
 * there with the status the parser chose, and no run starts.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/headless_run.h"
#include "cli/map_picture.h"
#include "config/console.h"

using namespace tavrine;

int main(int argc, char* argv[]) {
  PrepareStandardStreams();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
  std::vector<const char*> argumentTexts;
  // These pointers borrow the strings' own buffers, so arguments must stay alive and unchanged
  // while they are in use.
  for (const std::string& argument : arguments) argumentTexts.push_back(argument.c_str());
  const ParsedCommandLine parsed = ParseCommandLine(static_cast<int>(argumentTexts.size()),
                                                    argumentTexts.data(), std::cout, std::cerr);
  if (!parsed.options) return parsed.exitStatus;
  const RunStreams streams{std::cout, std::cerr, StandardErrorIsTerminal()};
  const int status = RunHeadless(*parsed.options, streams, SystemEnvironment());
  // Drawing text filled cairo's and fontconfig's caches; they go before the process does.
  ReleaseMapPictureCaches();
  return status;
}
