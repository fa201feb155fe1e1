#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "config/console.h"
#include "config/utf8_wide_windows.h"

namespace tavrine {

// Windows has no SIGPIPE: a write to a closed pipe fails by itself.
// Both streams carry the bytes of the Linux build: in text mode every LF of the rows would reach
// the database client as CR CR LF, and the messages would differ by a CR per line.
void PrepareStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool StandardErrorIsTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

// argv holds the arguments in the ANSI code page, where a name outside it is lost; the wide
// command line keeps every character.
std::vector<std::string> CommandLineArguments(int argc, char* argv[]) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace tavrine
