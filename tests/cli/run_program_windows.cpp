/*
 * Turns a list of arguments into the single command line that CreateProcessW takes, and runs it to
 * its end with both output streams captured in files. RunProgram opens the three stream handles,
 * starts the program, waits, closes the handles and then reads the files back.
 */
#include <windows.h>

#include "config/utf8_wide_windows.h"
#include "tests/cli/run_program.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

// One argument quoted as the C runtime's command-line parser reads it back: backslashes double
// only before a quote.
std::wstring Quoted(const std::wstring& argument) {
  // The quotes are added even where not needed, so an empty argument or one with spaces stays one
  // argument.
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // One backslash before a quote becomes three: two read back as the backslash, the third
    // escapes the quote. Before another character the run is copied as it is.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  // Trailing backslashes stand before the closing quote and would escape it if not doubled.
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

HANDLE InheritableFile(const std::string& path, DWORD access, DWORD disposition) {
  // The TRUE makes the handle inheritable; without it the child could not use it as a stream.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(WideFromUtf8(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::wstring CommandLineOf(const std::vector<std::string>& arguments) {
  std::wstring commandLine;
  for (const std::string& argument : arguments) {
    commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(WideFromUtf8(argument));
  }
  return commandLine;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  // Files rather than pipes: a program that fills one stream cannot stall on the other.
  const TempFolder capture;
  const std::string outPath = capture.PathOf("out");
  const std::string errPath = capture.PathOf("err");
  // Not const, because CreateProcessW may write into this buffer.
  std::wstring commandLine = CommandLineOf(arguments);

  const HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE out = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  ProgramRun run;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     WideFromUtf8(folder).c_str(), &startup, &process) != 0) {
    DWORD exitCode = 0;
    // If the start, the wait or the query fails, the status stays -1.
    if (WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &exitCode) != 0) {
      run.status = static_cast<int>(exitCode);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  for (const HANDLE handle : {in, out, err}) {
    // CreateFileW reports failure with this value rather than null.
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  return run;
}

}  // namespace tavrine
