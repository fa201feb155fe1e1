#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "commands/row_builders.h"
#include "picture/legend.h"
#include "tests/dialog/dialog_fixture.h"
#include "tests/support/checkout_paths.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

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

TEST_F(ShowMapTest, DisabledFromTheStartUntilABuildWroteItsFile) {
  Start(ValidSettings());
  EXPECT_FALSE(ShowMapEnabled());
  OpenForm();
  EXPECT_FALSE(ShowMapEnabled());
  EXPECT_FALSE(window_.Click(kShowMap));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
}

TEST_F(ShowMapTest, DisabledWhenTheSettingsDoNotLetTheFormRun) {
  Start(Without(ValidSettings(), "MAP_X_MIN"));
  EXPECT_FALSE(ShowMapEnabled());
}

// The window gets the picture of the build: every vehicle at the place its row says, in the
// TYPE of its class, the subject taken from the settings and the form.
TEST_F(ShowMapTest, OpensThePictureOfTheBuildWithOneMarkPerRow) {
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

TEST_F(ShowMapTest, EachBuildReplacesThePicture) {
  Build("3");
  ASSERT_TRUE(window_.Type(kVehicleCount, "7"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  ASSERT_TRUE(window_.Click(kShowMap));
  EXPECT_EQ(window_.ShownMaps().back()->Count(), 7);
}

// The window is told of every build that wrote its file, so that an open map shows it; one that
// wrote nothing leaves the map as it was.
TEST_F(ShowMapTest, EachWrittenBuildRefreshesTheMapWindow) {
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

TEST_F(ShowMapTest, PastTwentyThousandVehiclesThePictureShowsDensity) {
  Build("20001");
  ASSERT_TRUE(window_.Click(kShowMap));
  const PlacementCollector& picture = *window_.ShownMaps().back();
  EXPECT_TRUE(picture.ShowsDensity());
  EXPECT_TRUE(picture.Marks().empty());
  EXPECT_EQ(LegendTotal(picture), 20001);
}

TEST_F(ShowMapTest, ClearMessagesAndResetDisablesItUntilTheNextBuild) {
  Build("3");
  ASSERT_TRUE(window_.Click(kClearAndReset));
  EXPECT_FALSE(ShowMapEnabled());
  EXPECT_EQ(dialog_->LastBuildPicture(), nullptr);
  // A new SELECT can only follow a reset; the button stays off through it until a build.
  window_.QueueChooserAnswer(directory_.Path() + std::string(kDistributionFileName));
  ASSERT_TRUE(window_.Click(kSelect));
  EXPECT_FALSE(ShowMapEnabled());
  ASSERT_TRUE(window_.Type(kVehicleCount, "2"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
}

// A build that wrote no file has no picture; one that failed after a good one leaves the
// picture of the file that is still there.
TEST_F(ShowMapTest, BuildThatWroteNoFileShowsNoPictureOfIt) {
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

namespace {

// The mask of two by two pixels over the map bounds (x -100 to 100, y -50 to 50): land in the
// north-west, nowhere in the north-east, water in the south. The one TYPE goes on land.
class PlacedShowMapTest : public ShowMapTest {
 protected:
  void SetUp() override {
    directory_.WriteFile("mask.png",
                         ReadFileBytes(CheckoutPath("tests/placement/fixtures/rgb8.png")));
  }

  // Started on `settings`, SELECT done, the count typed: the form ready to build.
  void OpenFormWith(const Settings& settings, const char* count) {
    Start(settings);
    WriteInputFiles();
    window_.QueueChooserAnswer(directory_.Path() + "dynamic_vehicles.sqf");
    ASSERT_TRUE(window_.Click(kSelect));
    ASSERT_TRUE(window_.Type(kVehicleCount, count));
  }
};

TEST_F(PlacedShowMapTest, MaskPlacesTheBuildAndLiesBeneathThePicture) {
  OpenFormWith(With(With(ValidSettings(), "MAP_MASK_FILE", "mask.png"), "MIN_VEHICLE_SPACING", "3"),
               "12");
  ASSERT_TRUE(window_.Click(kBuildSql));
  ASSERT_NE(dialog_->LastBuildPicture(), nullptr);
  const PlacementCollector& picture = *dialog_->LastBuildPicture();
  ASSERT_EQ(picture.Marks().size(), 12u);
  for (const VehiclePlacement& mark : picture.Marks()) {
    EXPECT_LE(mark.x, 0.0f);
    EXPECT_GE(mark.y, 0.0f);
  }
  const std::vector<std::string> messages = Messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Ground mask " + directory_.PathOf("mask.png") +
                          ": land 25.0%, water 50.0%, nowhere 25.0% of the map range; minimum "
                          "spacing 3."),
            messages.end());
  // No map image: the mask's ground in pale colours, as large as the mask.
  ASSERT_NE(picture.Subject().background, nullptr);
  EXPECT_EQ(picture.Subject().background->width, 2);
}

// The window reads the spots and limits from the settings, says the plan before the rows, and
// stands each vehicle of the spots' TYPE on a spot of its own; a count above what they allow is
// refused before the first row.
TEST_F(PlacedShowMapTest, SpotsAndLimitsOfTheSettingsPlaceTheBuild) {
  directory_.WriteFile("pads.txt",
                       "// pads\n-90, 40, 90, CAR1\n10.5, -20, , CAR1\n50, 0, 0, CAR1\n");
  const Settings settings =
      With(With(ValidSettings(), "SPAWN_SPOTS_FILE", "pads.txt"), "DISTRIBUTION_COUNTS", "WEIGHTS");
  OpenFormWith(settings, "3");
  ASSERT_TRUE(window_.Click(kBuildSql));
  ASSERT_TRUE(ShowMapEnabled());
  const std::vector<std::string> messages = Messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Spawn spots " + directory_.PathOf("pads.txt") +
                          ": 3 of 3 in the map range; CAR1 3."),
            messages.end());
  const PlacementCollector& picture = *dialog_->LastBuildPicture();
  ASSERT_EQ(picture.Marks().size(), 3u);
  std::set<std::pair<float, float>> stood;
  for (const VehiclePlacement& mark : picture.Marks()) stood.insert({mark.x, mark.y});
  EXPECT_EQ(stood,
            (std::set<std::pair<float, float>>{{-90.0f, 40.0f}, {10.5f, -20.0f}, {50.0f, 0.0f}}));

  ASSERT_TRUE(window_.Type(kVehicleCount, "4"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  const std::vector<std::string> refused = Messages();
  ASSERT_GE(refused.size(), 2u);
  EXPECT_EQ(refused[refused.size() - 2],
            "Too many vehicles for the limits: 4 vehicles, and the limits allow at most 3.");
}

// A map image that cannot be read costs the picture its image, not the build its file.
TEST_F(PlacedShowMapTest, UnreadableMapImageIsSaidAndTheBuildStands) {
  directory_.WriteFile("world.png", "not a picture");
  OpenFormWith(
      With(With(ValidSettings(), "MAP_MASK_FILE", "mask.png"), "MAP_IMAGE_FILE", "world.png"), "3");
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_TRUE(ShowMapEnabled());
  EXPECT_EQ(Messages().back(),
            "Cannot read map image " + directory_.PathOf("world.png") + ": not a PNG file.");
  ASSERT_NE(dialog_->LastBuildPicture(), nullptr);
  EXPECT_NE(dialog_->LastBuildPicture()->Subject().background, nullptr);
}

// A build the mask cannot place writes nothing and leaves Show Map as it was.
TEST_F(PlacedShowMapTest, BuildThatCannotBePlacedWritesNothing) {
  OpenFormWith(With(With(ValidSettings(), "MAP_MASK_FILE", "mask.png"), "WATER_TYPES", "CAR1"),
               "12");
  // The north-east quarter: nowhere only.
  ASSERT_TRUE(window_.Type(kXMin, "10"));
  ASSERT_TRUE(window_.Type(kYMin, "10"));
  ASSERT_TRUE(window_.Click(kBuildSql));
  EXPECT_FALSE(ShowMapEnabled());
  EXPECT_FALSE(directory_.Exists(Form().outputFileName + ".sql"));
  const std::vector<std::string> messages = Messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2],
            "No water in the map range for Car_A (TYPE CAR1): land 0.0%, water 0.0%, nowhere "
            "100.0%.");
}

}  // namespace

}  // namespace tavrine
