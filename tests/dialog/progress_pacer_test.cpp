// When the progress dialog of a long command acts and shows, on a clock the test moves.
#include "app/platform/progress_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tavrine {

namespace {

using std::chrono::milliseconds;

class ProgressPacerTest : public testing::Test {
 protected:
  // Moves the clock on by `ms` and makes a report.
  bool ReportAfter(int ms, int64_t done, int64_t total = 1000) {
    now += milliseconds(ms);
    return pacer.Step(done, total);
  }

  std::chrono::steady_clock::time_point now{};
  ProgressPacer pacer{[this] { return now; }};
};

// A report acts 50 ms after the last one that acted, counted from that one, not from the
// reports in between; the report of the finished command acts at once.
TEST_F(ProgressPacerTest, ActsEvery50msAndOnTheLastReport) {
  struct Report {
    int afterMs;
    int64_t done;
    bool acts;
  };
  const Report reports[] = {
      {0, 0, false},   {49, 10, false}, {1, 11, true},    {30, 12, false},
      {19, 13, false}, {1, 14, true},   {10, 1000, true}, {0, 1000, true},
  };
  int at = 0;
  for (const Report& r : reports) {
    at += r.afterMs;
    EXPECT_EQ(ReportAfter(r.afterMs, r.done), r.acts) << "at " << at << " ms, done " << r.done;
  }
}

// Due half a second after the first report, as of the last report that acted: a report that
// does not act shows nothing, so it cannot show the dialog either.
TEST_F(ProgressPacerTest, DueToShowHalfASecondAfterTheStartAsOfTheLastStep) {
  EXPECT_FALSE(pacer.DueToShow());
  ASSERT_TRUE(ReportAfter(480, 1));
  EXPECT_FALSE(pacer.DueToShow());
  ASSERT_FALSE(ReportAfter(30, 2));  // at 510 ms, 30 ms after the last step
  EXPECT_FALSE(pacer.DueToShow());
  ASSERT_TRUE(ReportAfter(20, 3));  // at 530 ms
  EXPECT_TRUE(pacer.DueToShow());
}

}  // namespace

}  // namespace tavrine
