#pragma once

#include <string>
#include <vector>

// What a program run gave: its exit status (-1 when it did not exit normally) and every byte it
// wrote to standard output and standard error.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `arguments` (the program's path first) in `folder`, standard input closed, and waits.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& folder);
