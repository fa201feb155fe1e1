#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>

namespace tavrine {

// A one-line bar of how many rows are built, redrawn in place on a terminal. It shows only once
// a build has run for a while, so that a quick build leaves no trace, and it is redrawn a few
// times a second at most, so that drawing costs nothing against the build.
class ProgressBar {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::milliseconds kShowAfter{1000};
  static constexpr std::chrono::milliseconds kRedrawEvery{100};

  // `clock` answers the time; tests hand in their own.
  ProgressBar(std::ostream& terminal, int64_t total, Clock clock = std::chrono::steady_clock::now);
  ~ProgressBar() { Clear(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Update(int64_t done);
  // Erases the bar, if it is shown, so that the next line starts at the left edge.
  void Clear();

 private:
  void Draw(int64_t done);

  std::ostream& terminal_;
  int64_t total_;
  Clock clock_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point lastDrawn_;
  bool shown_ = false;
};

}  // namespace tavrine
