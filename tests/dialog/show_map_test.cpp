#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "commands/row_builders.h"
#include "picture/legend.h"
#include "tests/dialog/dialog_fixture.h"

namespace {

using namespace ControlId;

class ShowMapTest : public DialogTest {
 protected:
  // The form open with `count` vehicles to be written to spawn.sql, built once.
  void Build(const char* count) {
    OpenForm();
    ASSERT_TRUE(window_.Type(kVehicleCount, count));
    ASSERT_TRUE(window_.Type(kOutputFileName, "spawn"));
    ASSERT_TRUE(window_.Click(kBuildSql));
  }

  bool ShowMapEnabled() const { return window_.IsControlEnabled(kShowMap); }

  static int64_t LegendTotal(const PlacementCollector& picture) {
    const std::vector<LegendEntry> entries = LegendEntries(picture);
    return std::accumulate(entries.begin(), entries.end(), int64_t{0},
                           [](int64_t sum, const LegendEntry& entry) { return sum + entry.count; });
  }
};

TEST_F(ShowMapTest, disabledFromTheStartUntilABuildWroteItsFile) {
  Start(ValidSettings());
  EXPECT_FALSE(ShowMapEnabled());
  OpenForm();
  EXPECT_FALSE(ShowMapEnabled());
  EXPECT_FALSE(window_.Click(kShowMap));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
}

TEST_F(ShowMapTest, disabledWhenTheSettingsDoNotLetTheFormRun) {
  Start(Without(ValidSettings(), "MAP_X_MIN"));
  EXPECT_FALSE(ShowMapEnabled());
}

// The window gets the picture of the build: every vehicle at the place its row says, in the
// TYPE of its class, the subject taken from the settings and the form.
TEST_F(ShowMapTest, opensThePictureOfTheBuildWithOneMarkPerRow) {
  Build("5");
  ASSERT_TRUE(window_.Click(kShowMap));
  ASSERT_EQ(window_.ShownMaps().size(), 1u);
  const PlacementCollector& picture = *window_.ShownMaps()[0];
  EXPECT_EQ(&picture, dialog_->LastBuildPicture().get());
  EXPECT_EQ(picture.Count(), 5);
  EXPECT_EQ(LegendTotal(picture), 5);
  ASSERT_EQ(picture.Marks().size(), 5u);

  const std::vector<std::string> messages = Messages();
  const std::vector<std::string> spawning(messages.end() - 6, messages.end() - 1);
  const PictureSubject& subject = picture.Subject();
  for (std::size_t i = 0; i < 5; ++i) {
    const VehiclePlacement& mark = picture.Marks()[i];
    const std::string& className = subject.classNames.at(mark.classIndex);
    EXPECT_EQ(spawning[i], "    Spawning " + className + " at " + PlacementText(mark));
    EXPECT_EQ(mark.typeIndex, dialog_->SpecData().FindVehicleTypeIndex(className));
    EXPECT_EQ(mark.objectId, Form().startingObjectId + static_cast<int64_t>(i));
  }
  EXPECT_EQ(subject.fileName, "spawn.sql");
  EXPECT_EQ(subject.mapBounds.xMin, Form().mapBounds.xMin);
  EXPECT_EQ(subject.mapBounds.yMax, Form().mapBounds.yMax);
  EXPECT_EQ(subject.chosenRect.xMax, Form().mapRange.xMax);
  EXPECT_EQ(subject.types.size(), dialog_->SpecData().Types().size());
  EXPECT_EQ(subject.classNames.size(), dialog_->Distribution().entries.size());
}

TEST_F(ShowMapTest, eachBuildReplacesThePicture) {
  Build("3");
  ASSERT_TRUE(window_.Type(kVehicleCount, "7"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  ASSERT_TRUE(window_.Click(kShowMap));
  EXPECT_EQ(window_.ShownMaps().back()->Count(), 7);
}

// The window is told of every build that wrote its file, so that an open map shows it; one that
// wrote nothing leaves the map as it was.
TEST_F(ShowMapTest, eachWrittenBuildRefreshesTheMapWindow) {
  Build("3");
  ASSERT_EQ(window_.RefreshedMaps().size(), 1u);
  EXPECT_EQ(window_.RefreshedMaps().back(), dialog_->LastBuildPicture());
  ASSERT_TRUE(window_.Type(kVehicleCount, "7"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  ASSERT_EQ(window_.RefreshedMaps().size(), 2u);
  EXPECT_EQ(window_.RefreshedMaps().back()->Count(), 7);

  ASSERT_TRUE(window_.Type(kOutputFileName, "no-such-folder/spawn"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_EQ(window_.RefreshedMaps().size(), 2u);
  EXPECT_TRUE(window_.ShownMaps().empty());
}

TEST_F(ShowMapTest, pastTwentyThousandVehiclesThePictureShowsDensity) {
  Build("20001");
  ASSERT_TRUE(window_.Click(kShowMap));
  const PlacementCollector& picture = *window_.ShownMaps().back();
  EXPECT_TRUE(picture.ShowsDensity());
  EXPECT_TRUE(picture.Marks().empty());
  EXPECT_EQ(LegendTotal(picture), 20001);
}

TEST_F(ShowMapTest, clearMessagesAndResetDisablesIt_untilTheNextBuild) {
  Build("3");
  ASSERT_TRUE(window_.Click(kClearAndReset));
  EXPECT_FALSE(ShowMapEnabled());
  EXPECT_EQ(dialog_->LastBuildPicture(), nullptr);
  // A new SELECT can only follow a reset; the button stays off through it until a build.
  window_.QueueChooserPath(directory_.Path() + std::string(kDistributionFileName));
  ASSERT_TRUE(window_.Click(kSelect));
  EXPECT_FALSE(ShowMapEnabled());
  ASSERT_TRUE(window_.Type(kVehicleCount, "2"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
}

// A build that wrote no file has no picture; one that failed after a good one leaves the
// picture of the file that is still there.
TEST_F(ShowMapTest, buildThatWroteNoFileShowsNoPictureOfIt) {
  OpenForm();
  ASSERT_TRUE(window_.Type(kOutputFileName, "no-such-folder/spawn"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_FALSE(ShowMapEnabled());

  ASSERT_TRUE(window_.Type(kOutputFileName, "spawn"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  const auto written = dialog_->LastBuildPicture();
  ASSERT_TRUE(window_.Type(kOutputFileName, "no-such-folder/spawn"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
  EXPECT_EQ(dialog_->LastBuildPicture(), written);
  EXPECT_EQ(written->Subject().fileName, "spawn.sql");
}

}  // namespace
