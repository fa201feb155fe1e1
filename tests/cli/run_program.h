#pragma once

#include <string>
#include <vector>

namespace tavrine {

// What a program run gave: its exit status (-1 when it did not exit normally) and every byte it
// wrote to standard output and standard error.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `arguments` (the program's path first) in `folder`, standard input closed, and waits.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& folder);

#ifdef _WIN32
// The command line that starts `arguments` (the program's path first), each argument quoted as
// the C runtime's parser reads it back.
std::wstring CommandLineOf(const std::vector<std::string>& arguments);
#endif

// A program running in the background, its standard error read line by line from a pipe, its
// standard output thrown away. A program still running when the object goes is killed.
class RunningProgram {
 public:
  // Starts `arguments` in `folder`, with `environment` ("NAME=value") added to this process's.
  RunningProgram(const std::vector<std::string>& arguments, const std::string& folder,
                 const std::vector<std::string>& environment = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Reads standard error until a line equal to `line` has come; false when the program closed
  // it first or `seconds` went by.
  bool WaitForLine(const std::string& line, int seconds);
  void Signal(int signal) const;
  // Waits for the end, at most `seconds` (then kills it); the exit status, or -1 when a signal
  // ended it, with all of standard error read.
  ProgramRun Wait(int seconds);

 private:
  bool ReadSome(int milliseconds);

  int pid_ = -1;
  int errPipe_ = -1;
  std::string err_;
  std::size_t scanned_ = 0;
};

}  // namespace tavrine
