#include <windows.h>

#include <atomic>
#include <csignal>

#include "cli/interrupt_watch.h"

namespace tavrine {

namespace {

// Set by the console's handler thread, read by the build between rows.
std::atomic<int> caughtSignal{0};

// Ctrl-C and Ctrl-Break stop the build as SIGINT does on Linux; closing the console or ending the
// session is left to the system, which ends the process itself.
BOOL WINAPI CatchControl(DWORD control) {
  if (control != CTRL_C_EVENT && control != CTRL_BREAK_EVENT) return FALSE;
  int none = 0;
  caughtSignal.compare_exchange_strong(none, SIGINT);
  return TRUE;
}

}  // namespace

InterruptWatch::InterruptWatch() {
  caughtSignal = 0;
  SetConsoleCtrlHandler(CatchControl, TRUE);
}

InterruptWatch::~InterruptWatch() {
  SetConsoleCtrlHandler(CatchControl, FALSE);
}

int InterruptWatch::Caught() const {
  return caughtSignal;
}

// The handler runs on a thread of its own and only marks the run; nothing interrupts the files
// being put in place, so there is nothing to hold back.
InterruptWatch::Held::Held() = default;

InterruptWatch::Held::~Held() = default;

}  // namespace tavrine
