#pragma once

#include <string>
#include <vector>

namespace tavrine {

// What a command-line program needs of its process, the same on every system.

// Readies the standard streams: a reader that goes away early (a pipe into "head") is a failed
// write, reported as such, rather than a silent end; standard output passes bytes unchanged.
void PrepareStandardStreams();
// Whether standard error is a terminal.
bool StandardErrorIsTerminal();
// The command line's arguments as the logic's bytes (UTF-8 on Windows, whatever the code page).
std::vector<std::string> CommandLineArguments(int argc, char* argv[]);

}  // namespace tavrine
