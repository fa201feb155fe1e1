/*
 * Draws the bar over itself on one line, after each update has passed two time checks: one against
 * the start, one against the last drawing. Clearing the bar lifts the second check, so the next
 * update may draw at once.
 */
#include "cli/progress_bar.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tavrine {

namespace {

constexpr int64_t kBarWidth = 40;
// Back to the line's start, and everything to its right erased.
constexpr char kEraseLine[] = "\r\x1b[K";

}  // namespace

// A total below 1 becomes 1, because Draw divides by it.
ProgressBar::ProgressBar(std::ostream& terminal, int64_t total, Clock clock)
    : terminal_(terminal), total_(std::max<int64_t>(total, 1)), clock_(std::move(clock)) {
  started_ = clock_();
}

void ProgressBar::Update(int64_t done) {
  const auto now = clock_();
  if (now - started_ < kShowAfter) return;
  if (shown_ && now - lastDrawn_ < kRedrawEvery && done < total_) return;
  lastDrawn_ = now;
  Draw(std::clamp<int64_t>(done, 0, total_));
}

void ProgressBar::Draw(int64_t done) {
  // Both divisions round down: 50 of 120 gives 16 marks and 41%.
  const int64_t filled = done * kBarWidth / total_;
  const int64_t percent = done * 100 / total_;
  terminal_ << kEraseLine << '[' << std::string(static_cast<std::size_t>(filled), '#')
            << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << percent
            << "% " << done << '/' << total_ << " vehicles" << std::flush;
  shown_ = true;
}

void ProgressBar::Clear() {
  if (!shown_) return;
  terminal_ << kEraseLine << std::flush;
  shown_ = false;
}

}  // namespace tavrine
