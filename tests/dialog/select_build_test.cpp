#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dialog/dialog_fixture.h"

namespace tavrine {

namespace {

using namespace ControlId;

class SelectBuildTest : public DialogTest {
 protected:
  std::string DistributionPath() const {
    return directory_.Path() + std::string(kDistributionFileName);
  }
};

TEST_F(SelectBuildTest, CancelledChoiceChangesNothingButTheLog) {
  Start(ValidSettings());
  window_.QueueChooserAnswer(std::nullopt);
  ASSERT_TRUE(window_.Click(kSelect));
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Abort reading dynamic vehicle type distribution file."});
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
  EXPECT_EQ(window_.Text(kDistributionPath), " ");
  ASSERT_EQ(window_.ChooserRequests().size(), 1u);
  EXPECT_EQ(window_.ChooserRequests()[0].filter, "Files of type (*.sqf)|*.sqf||");
  EXPECT_EQ(window_.ChooserRequests()[0].initialDirectory, "");
}

TEST_F(SelectBuildTest, CompletedSelectOpensTheVehicleCount) {
  LoadData();
  EXPECT_EQ(EnabledInputs(), std::vector<int>{kVehicleCount});
  EXPECT_EQ(window_.Text(kDistributionPath), DistributionPath());
  EXPECT_EQ(dialog_->SpecFilePath(), directory_.Path() + "VehicleSpecs.txt");
  // The spec file's read took its seed from the clock; the command state starts from it.
  const int32_t seed = SeedFromLocalTime(LocalTime(2026, 12, 15, 5, 6, 7, 3));
  EXPECT_EQ(dialog_->Random().Seed(), seed);
  EXPECT_EQ(dialog_->Random().CommandState(), seed);
  EXPECT_EQ(dialog_->Distribution().entryCount, 2);
  // Only a reset brings SELECT back.
  EXPECT_FALSE(window_.Click(kSelect));
  ASSERT_TRUE(window_.Click(kClearAndReset));
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
}

// A spec file that cannot be read stops SELECT after the path box took the chosen path; the
// file choice stays open for another try.
TEST_F(SelectBuildTest, SpecReadFailureLeavesTheChoiceOpen) {
  Start(With(ValidSettings(), "VEHICLE_SPEC_FILE", "Missing.txt"));
  WriteInputFiles();
  window_.QueueChooserAnswer(DistributionPath());
  ASSERT_TRUE(window_.Click(kSelect));
  EXPECT_EQ(Messages().at(Messages().size() - 2), "Error reading vehicle spec file.");
  EXPECT_EQ(window_.Text(kDistributionPath), DistributionPath());
  EXPECT_EQ(dialog_->SpecFilePath(), directory_.Path() + "Missing.txt");
  EXPECT_EQ(EnabledInputs(), (std::vector<int>{kSelect, kDistributionPath}));
}

// Build SQL reads the form as the handlers left it and leaves the form as it was.
TEST_F(SelectBuildTest, BuildSqlWritesTheNamedFileAndKeepsTheForm) {
  OpenForm();
  ASSERT_TRUE(window_.Type(kVehicleCount, "3"));
  ASSERT_TRUE(window_.Type(kOutputFileName, "spawn"));
  const std::vector<int> enabledBefore = EnabledInputs();
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(directory_.Exists("spawn.sql"));
  EXPECT_EQ(Messages().back().rfind("Spawned ", 0), 0u) << Messages().back();
  EXPECT_EQ(EnabledInputs(), enabledBefore);
  EXPECT_EQ(Form().vehicleCount, 3);
}

using Kind = FakeDialogWindow::CallKind;

std::vector<std::pair<int64_t, int64_t>> ProgressReports(const FakeDialogWindow& window) {
  std::vector<std::pair<int64_t, int64_t>> reports;
  for (const auto& call : window.Calls()) {
    if (call.kind == Kind::kReportProgress) reports.emplace_back(call.value, call.value2);
  }
  return reports;
}

// The window hears of the build's progress from start to end, then that it is over.
TEST_F(SelectBuildTest, BuildSqlReportsProgressToTheWindowAndEndsIt) {
  OpenForm();
  ASSERT_TRUE(window_.Type(kVehicleCount, "2500"));
  window_.ClearCalls();
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_EQ(ProgressReports(window_), (std::vector<std::pair<int64_t, int64_t>>{
                                          {0, 2500}, {1024, 2500}, {2048, 2500}, {2500, 2500}}));
  // Ended once, after the last report: what the window does next is no longer the build's.
  std::vector<Kind> progressCalls;
  for (const auto& call : window_.Calls()) {
    if (call.kind == Kind::kReportProgress || call.kind == Kind::kEndProgress) {
      progressCalls.push_back(call.kind);
    }
  }
  ASSERT_FALSE(progressCalls.empty());
  EXPECT_EQ(progressCalls.back(), Kind::kEndProgress);
  EXPECT_EQ(std::count(progressCalls.begin(), progressCalls.end(), Kind::kEndProgress), 1);
  EXPECT_EQ(Messages().back(), "Spawned 2500 vehicles.");
}

// The operator cancels while the progress shows: no file, an earlier one as it was, one line
// that says so and no Spawned line; the form stays as it was and can build again.
TEST_F(SelectBuildTest, CancelledBuildWritesNothingAndSaysSo) {
  for (const bool earlierFile : {false, true}) {
    SCOPED_TRACE(earlierFile);
    Discard();
    OpenForm();
    ASSERT_TRUE(window_.Type(kVehicleCount, "5000"));
    const std::string earlier = "-- an earlier run\r\n";
    if (earlierFile) directory_.WriteFile("vehicles.sql", earlier);
    const std::vector<int> enabledBefore = EnabledInputs();
    const std::size_t linesBefore = Messages().size();
    window_.SetProgressAnswer([](FakeDialogWindow&, int64_t done, int64_t) { return done < 2048; });

    ASSERT_TRUE(window_.Click(kBuildSql));

    EXPECT_EQ(directory_.Exists("vehicles.sql"), earlierFile);
    if (earlierFile) {
      EXPECT_EQ(directory_.ReadFile("vehicles.sql"), earlier);
    }
    EXPECT_EQ(directory_.FileCount(), earlierFile ? 5u : 4u);  // settings, inputs, earlier file
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), linesBefore + 1 + 2048 + 1);
    EXPECT_EQ(messages.back(), "Cancelled writing SQL file " + directory_.Path() +
                                   "vehicles.sql -- nothing was written.");
    for (const std::string& line : messages) EXPECT_EQ(line.rfind("Spawned", 0), std::string::npos);
    // The progress dialog goes once the build has stopped.
    const auto lastProgressCall =
        std::find_if(window_.Calls().rbegin(), window_.Calls().rend(), [](const auto& call) {
          return call.kind == Kind::kReportProgress || call.kind == Kind::kEndProgress;
        });
    ASSERT_NE(lastProgressCall, window_.Calls().rend());
    EXPECT_EQ(lastProgressCall->kind, Kind::kEndProgress);
    EXPECT_EQ(EnabledInputs(), enabledBefore);

    window_.SetProgressAnswer(nullptr);
    ASSERT_TRUE(window_.Click(kBuildSql));
    EXPECT_EQ(Messages().back(), "Spawned 5000 vehicles.");
  }
}

// While the build runs, what the operator does reaches the dialog but changes nothing: the
// build's data and form stay as the build started with them.
TEST_F(SelectBuildTest, ActionsDuringTheBuildAreIgnored) {
  OpenForm();
  ASSERT_TRUE(window_.Type(kVehicleCount, "3000"));
  bool acted = false;
  window_.SetProgressAnswer([&acted](FakeDialogWindow& window, int64_t done, int64_t) {
    if (done == 1024) {
      acted = window.Click(kClearAndReset) && window.Type(kVehicleCount, "7") &&
              window.ReleaseSlider(kFuelMin, 50);
    }
    return true;
  });
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(acted);
  EXPECT_EQ(Messages().back(), "Spawned 3000 vehicles.");
  EXPECT_EQ(Form().vehicleCount, 3000);
  EXPECT_TRUE(dialog_->Distribution().loaded);
}

}  // namespace

}  // namespace tavrine
