/*
 * Drives the progress bar with a clock moved by hand and a string stream for the terminal, so the
 * timing is exact and nothing sleeps. The tests advance now_, call Update and look at the bytes
 * written.
 */
#include "cli/progress_bar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace tavrine {

namespace {

using namespace std::chrono_literals;

class ProgressBarTest : public ::testing::Test {
 protected:
  // The lambda reads now_ at each call, so a bar sees later changes; it must not outlive the
  // fixture.
  ProgressBar::Clock Clock() {
    return [this] { return now_; };
  }
  std::chrono::steady_clock::time_point now_{};
  std::ostringstream terminal_;
};

TEST_F(ProgressBarTest, AQuickBuildLeavesNoTrace) {
  {
    ProgressBar bar(terminal_, 1000, Clock());
    // Eleven updates 90 ms apart reach 990 ms, so even the finishing one comes before the first
    // second is up.
    for (int done = 0; done <= 1000; done += 100) {
      now_ += 90ms;
      bar.Update(done);
    }
  }
  EXPECT_EQ(terminal_.str(), "");
}

TEST_F(ProgressBarTest, ALongBuildShowsAfterASecondAndIsErasedAtTheEnd) {
  {
    ProgressBar bar(terminal_, 1000, Clock());
    now_ += 999ms;
    bar.Update(100);
    EXPECT_EQ(terminal_.str(), "");
    now_ += 1ms;
    bar.Update(250);
    // A quarter done fills 10 of the 40 cells.
    EXPECT_EQ(terminal_.str(),
              "\r\x1b[K[##########..............................] 25% 250/1000 vehicles");
    terminal_.str("");
    now_ += 50ms;  // too soon to draw again
    bar.Update(300);
    EXPECT_EQ(terminal_.str(), "");
    bar.Update(1000);  // the last row is always drawn
    EXPECT_EQ(terminal_.str(),
              "\r\x1b[K[########################################] 100% 1000/1000 vehicles");
    terminal_.str("");
  }
  // The closing scope destroyed the bar, whose last output wipes its line.
  EXPECT_EQ(terminal_.str(), "\r\x1b[K");
}

TEST_F(ProgressBarTest, RedrawsAtMostTenTimesASecond) {
  ProgressBar bar(terminal_, 1'000'000, Clock());
  now_ += 2s;
  int draws = 0;
  // A thousand updates 1 ms apart, none reaching the total, so the always-drawn last row cannot
  // add to the count.
  for (int done = 1; done < 1'000'000; done += 1000) {
    now_ += 1ms;
    const std::size_t before = terminal_.str().size();
    bar.Update(done);
    draws += terminal_.str().size() > before ? 1 : 0;
  }
  EXPECT_EQ(draws, 10);  // one second of updates
}

}  // namespace

}  // namespace tavrine
