#pragma once

namespace tavrine {

// Catches SIGINT, SIGTERM and SIGHUP while it lives (on Windows: Ctrl-C and Ctrl-Break, as
// SIGINT), as the window's Cancel is pressed: the build asks Caught() before each row and stops,
// and the run ends with the signal's status. Only one may live at a time, and only one Held;
// the handlers that it replaced come back when it goes.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // The signal caught first, 0 while none is.
  int Caught() const;
  // The exit status of a run that a signal stopped, as a shell reports it: 128 + the signal.
  static int ExitStatusFor(int signal) { return 128 + signal; }

  // Holds the signals back while it lives: files that are being put in place all go or none.
  // A signal that arrives meanwhile is caught when it ends, after the run is complete.
  class Held {
   public:
    Held();
    ~Held();
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
  };
};

}  // namespace tavrine
