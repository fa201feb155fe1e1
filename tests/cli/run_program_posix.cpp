/*
 * Starts programs with fork and execv in two ways: a single call that runs one to its end, and an
 * object that keeps one in the background with its standard error on a pipe. For the object,
 * ReadSome appends pipe bytes to err_, WaitForLine searches them from scanned_ onwards, and Wait
 * reaps the process and returns the whole text.
 */
#include "tests/cli/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/temp_folder.h"

namespace tavrine {

ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& folder) {
  // Files rather than pipes: a program that fills one stream cannot stall on the other.
  const TempFolder capture;
  const std::string outPath = capture.PathOf("out");
  const std::string errPath = capture.PathOf("err");
  std::vector<char*> argv;
  // The pointers lead into the caller's strings, which must stay unchanged until execv; the cast
  // is only for its parameter type.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers that the
    // child copied from the parent.
    _exit(127);
  }
  ProgramRun run;
  int waitStatus = 0;
  // A failed fork or an end by signal leaves the status at -1.
  if (child > 0 && waitpid(child, &waitStatus, 0) == child && WIFEXITED(waitStatus)) {
    run.status = WEXITSTATUS(waitStatus);
  }
  run.out = ReadFileBytes(outPath);
  run.err = ReadFileBytes(errPath);
  return run;
}

RunningProgram::RunningProgram(const std::vector<std::string>& arguments, const std::string& folder,
                               const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(fds[1], 2) < 0 ||
        chdir(folder.c_str()) != 0) {
      _exit(127);
    }
    close(fds[0]);
    // putenv keeps the pointer instead of copying, which is fine here because the strings live in
    // the child until execv.
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, its reads would never meet the end of the stream.
  close(fds[1]);
  errPipe_ = fds[0];
}

RunningProgram::~RunningProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errPipe_ >= 0) close(errPipe_);
}

bool RunningProgram::ReadSome(int milliseconds) {
  pollfd poll_fd{errPipe_, POLLIN, 0};
  // A quiet interval returns true, so that callers can check their deadline; false means that the
  // stream ended or the read failed.
  if (poll(&poll_fd, 1, milliseconds) <= 0) return true;
  char buffer[4096];
  const ssize_t got = read(errPipe_, buffer, sizeof buffer);
  if (got <= 0) return false;
  err_.append(buffer, static_cast<std::size_t>(got));
  return true;
}

bool RunningProgram::WaitForLine(const std::string& line, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // Only complete lines are compared, and each is consumed once. With "a\nb\nc" read, waiting
    // for a leaves scanned_ at 2, so the next call starts at b.
    for (std::size_t end; (end = err_.find('\n', scanned_)) != std::string::npos;) {
      const bool found = err_.compare(scanned_, end - scanned_, line) == 0;
      scanned_ = end + 1;
      if (found) return true;
    }
    if (!ReadSome(100)) return false;
  }
  return false;
}

void RunningProgram::Signal(int signal) const {
  kill(pid_, signal);
}

ProgramRun RunningProgram::Wait(int seconds) {
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int waitStatus = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid_, &waitStatus, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    // Reading while waiting keeps the pipe from filling up, which would block the program before
    // it could exit.
    ReadSome(50);
  }
  if (ended == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &waitStatus, 0);
  }
  // The process is reaped, so the destructor must not kill or wait for that number again.
  pid_ = -1;
  while (ReadSome(1000)) {
  }
  if (WIFEXITED(waitStatus)) run.status = WEXITSTATUS(waitStatus);
  run.err = err_;
  return run;
}

}  // namespace tavrine
