#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tavrine {

// When the progress dialog of a long command does anything, alike in every window backend.
// Reports come often (every thousand rows or so) and must stay cheap: one does something only
// kStep after the last one that did, or when the command is done. The dialog is due once the
// command has run kShowAfter, counted from the pacer's making (the command's first report).
class ProgressPacer {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kStep{50};
  static constexpr std::chrono::milliseconds kShowAfter{500};

  explicit ProgressPacer(Clock now = std::chrono::steady_clock::now);

  // Whether this report is one to act on: update the dialog and let the window process its
  // events.
  bool Step(int64_t done, int64_t total);
  // Whether the command had run long enough for the dialog at the last step.
  bool DueToShow() const { return lastStep_ - started_ >= kShowAfter; }

 private:
  Clock now_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastStep_;
};

}  // namespace tavrine
