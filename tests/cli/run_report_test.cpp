#include "cli/run_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tavrine {

namespace {

constexpr MessageKind kReport = MessageKind::kReport;
constexpr MessageKind kRow = MessageKind::kRowProgress;
constexpr MessageKind kError = MessageKind::kError;

// A build's lines: the window's own, one per vehicle, and the run's summary. The kind decides,
// not the text: a report that reads like a row's line is still a report, and a row's line that
// does not is still a row's.
std::string Report(Verbosity verbosity, bool fail) {
  std::ostringstream err;
  RunReport report(err, verbosity);
  report.Sink()({kReport, "Success reading 2 vehicle data lines in type distribution file."});
  report.Sink()({kReport, "    Spawning is what the next lines do."});
  report.Sink()({kRow, "    Spawning Car_A at '[1,[2.00,3.00,0.0]]', "});
  report.Sink()({kRow, "Row 2"});
  report.Sink()({kError, "Cannot find TYPE for vehicle Car_B -- defaulting to zero fuel."});
  report.Sink()({kReport, "Spawned 2 vehicles."});
  if (fail) {
    EXPECT_EQ(report.Fail(), kExitFailed);
  } else {
    report.Say({kReport, "Wrote 2 vehicles to x.sql; seed 7."});
  }
  return err.str();
}

TEST(RunReportTest, EachVerbosityShowsItsLines) {
  struct Case {
    Verbosity verbosity;
    bool fail;
    const char* shown;
  };
  const Case cases[] = {
      {Verbosity::kNormal, false,
       "Success reading 2 vehicle data lines in type distribution file.\n"
       "    Spawning is what the next lines do.\n"
       "Cannot find TYPE for vehicle Car_B -- defaulting to zero fuel.\n"
       "Spawned 2 vehicles.\nWrote 2 vehicles to x.sql; seed 7.\n"},
      {Verbosity::kVerbose, false,
       "Success reading 2 vehicle data lines in type distribution file.\n"
       "    Spawning is what the next lines do.\n"
       "    Spawning Car_A at '[1,[2.00,3.00,0.0]]', \nRow 2\n"
       "Cannot find TYPE for vehicle Car_B -- defaulting to zero fuel.\n"
       "Spawned 2 vehicles.\nWrote 2 vehicles to x.sql; seed 7.\n"},
      {Verbosity::kQuiet, false, ""},
      // A failure is never silent: the quiet run shows what it kept back.
      {Verbosity::kQuiet, true,
       "Success reading 2 vehicle data lines in type distribution file.\n"
       "    Spawning is what the next lines do.\n"
       "Cannot find TYPE for vehicle Car_B -- defaulting to zero fuel.\n"
       "Spawned 2 vehicles.\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Report(c.verbosity, c.fail), c.shown)
        << static_cast<int>(c.verbosity) << " fail " << c.fail;
  }
}

// A line shown during a build erases the bar first, so the two never share a line.
TEST(RunReportTest, LinesClearTheBar) {
  std::ostringstream err;
  auto now = std::chrono::steady_clock::time_point{};
  ProgressBar bar(err, 10, [&now] { return now; });
  RunReport report(err, Verbosity::kVerbose);
  report.ShowAlongside(&bar);
  now += std::chrono::seconds(2);
  bar.Update(5);
  report.Sink()({kRow, "    Spawning Car_A at '[1,[2.00,3.00,0.0]]', "});
  const std::string shown = err.str();
  EXPECT_NE(shown.find("vehicles\r\x1b[K    Spawning Car_A"), std::string::npos) << shown;
  report.ShowAlongside(nullptr);
}

}  // namespace

}  // namespace tavrine
