#include "cli/interrupt_watch.h"

#include <signal.h>

#include <array>
#include <csignal>

namespace tavrine {

namespace {

constexpr std::array kWatched{SIGINT, SIGTERM, SIGHUP};

// Written only by the handler, read by the build between rows: a lock-free atomic would do as
// well, but sig_atomic_t is what a handler may touch by every standard.
volatile std::sig_atomic_t caughtSignal = 0;

void CatchSignal(int signal) {
  if (caughtSignal == 0) caughtSignal = signal;
}

// What the one watch and the one hold replaced, given back when they go.
std::array<struct sigaction, kWatched.size()> handlersBefore{};
sigset_t maskBefore;

sigset_t WatchedSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kWatched) sigaddset(&set, signal);
  return set;
}

}  // namespace

InterruptWatch::InterruptWatch() {
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = CatchSignal;
  sigemptyset(&action.sa_mask);
  // Writes and reads in progress go on; the build notices the signal at the next row.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kWatched.size(); ++i)
    sigaction(kWatched[i], &action, &handlersBefore[i]);
}

InterruptWatch::~InterruptWatch() {
  for (std::size_t i = 0; i < kWatched.size(); ++i)
    sigaction(kWatched[i], &handlersBefore[i], nullptr);
}

int InterruptWatch::Caught() const {
  return caughtSignal;
}

InterruptWatch::Held::Held() {
  const sigset_t watched = WatchedSet();
  sigprocmask(SIG_BLOCK, &watched, &maskBefore);
}

InterruptWatch::Held::~Held() {
  sigprocmask(SIG_SETMASK, &maskBefore, nullptr);
}

}  // namespace tavrine
