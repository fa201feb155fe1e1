#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text_conversion.h"
#include "tests/dialog/dialog_fixture.h"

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
  EXPECT_EQ(WideToNarrow(window_.ChooserRequests()[0].filter), "Files of type (*.sqf)|*.sqf||");
  EXPECT_EQ(WideToNarrow(window_.ChooserRequests()[0].initialDirectory), "");
}

TEST_F(SelectBuildTest, CompletedSelectOpensTheVehicleCount) {
  LoadData();
  EXPECT_EQ(EnabledInputs(), std::vector<int>{kVehicleCount});
  EXPECT_EQ(window_.Text(kDistributionPath), DistributionPath());
  EXPECT_EQ(dialog_->SpecFilePath(), directory_.Path() + "VehicleSpecs.txt");
  EXPECT_EQ(dialog_->CommandRandomState(), dialog_->SpecData().Seed());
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
  window_.QueueChooserPath(DistributionPath());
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

}  // namespace
