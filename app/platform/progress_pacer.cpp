/*
 * Thins out progress reports by the time since the last accepted one.
 */
#include "app/platform/progress_pacer.h"

#include <utility>

namespace tavrine {

// now_ is declared first, so the clock is in place when started_ reads it.
ProgressPacer::ProgressPacer(Clock now)
    : now_(std::move(now)), started_(now_()), lastStep_(started_) {}

bool ProgressPacer::Step(int64_t done, int64_t total) {
  const std::chrono::steady_clock::time_point now = now_();
  if (now - lastStep_ < kStep && done < total) return false;
  lastStep_ = now;
  return true;
}

}  // namespace tavrine
