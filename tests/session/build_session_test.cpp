// One Build SQL run through the session, as the front ends make it: the files of the settings
// found in their folder, a placement that a front end changes before the run, the picture and
// what it shows beneath the marks, and the map image read before the rows or after the file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/build_sql_command.h"
#include "session/build_session.h"
#include "tests/placement/png_fixture.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/seeded_random.h"
#include "tests/support/settings_files.h"
#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using enum Ground;

constexpr MapRange kSampleBounds{0.0f, 15360.0f, 0.0f, 15360.0f};
constexpr int32_t kSeed = 52207;

class BuildSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(SampleDataPath("VehicleSpecs.txt")));
    ASSERT_TRUE(distribution_.ReadFile(SampleDataPath("dynamic_vehicles.sqf")));
    settings_.form.mapBounds = kSampleBounds;
    settings_.form.scaleValuesMax = 100;
    values_.vehicleCount = 40;
    values_.startingObjectId = 1;
    values_.objectUidDigits = 6;
    values_.fuelMode = FuelMode::kRandom;
    values_.fuelMaximum = 100;
    values_.damageMode = DamageMode::kRandom;
    values_.damageMaximum = 100;
    values_.mapRange = kSampleBounds;
    values_.outputFileName = "out";
    // Land to the west, water to the east.
    folder_.WriteFile("mask.png", PngBytesOf(MaskImage(2, 2, {kLand, kWater, kLand, kWater})));
    folder_.WriteFile("world.png", PngBytesOf(MaskImage(3, 5, std::vector<Ground>(15, kLand))));
  }

  BuildSession Session() {
    random_ = SeededRandom(kSeed);
    return BuildSession({{settings_, folder_.Path(), sink_},
                         values_,
                         distribution_,
                         specData_,
                         random_,
                         TuesdayAfternoon()});
  }

  std::string Written() const { return folder_.ReadFile("out.sql"); }

  TempFolder folder_;
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  RunSettings settings_ = BeginCommitSettings();
  FormValues values_;
  RunRandom random_;
  std::vector<std::string> messages_;
  MessageSink sink_ = [this](const Message& message) { messages_.push_back(message.text); };
};

// Without a placement the session adds nothing to the bytes of the command, and without being
// asked it collects no picture.
TEST_F(BuildSessionTest, WithoutPlacementWritesTheCommandsBytesAndNoPicture) {
  BuildSession session = Session();
  ASSERT_TRUE(session.Run({}));
  EXPECT_EQ(session.Picture(), nullptr);
  const std::string viaSession = Written();

  RunRandom random = SeededRandom(kSeed);
  BuildSqlForm form = MakeBuildSqlForm(settings_, values_);
  form.timeStamp = TuesdayAfternoon();
  ASSERT_TRUE(
      RunBuildSql({settings_, folder_.Path(), sink_}, form, distribution_, specData_, random));
  EXPECT_EQ(Written(), viaSession);
  EXPECT_NE(viaSession.find("COMMIT;"), std::string::npos);
}

TEST_F(BuildSessionTest, FilesOfTheSettingsAreFoundInTheSettingsFolder) {
  settings_.placement = {"mask.png", {"BOAT"}, 0.0f, "world.png"};
  BuildSession session = Session();
  EXPECT_EQ(session.Placement().maskFile, folder_.PathOf("mask.png"));
  EXPECT_EQ(session.Placement().mapImageFile, folder_.PathOf("world.png"));
  EXPECT_EQ(settings_.placement.maskFile, "mask.png");
}

// A front end's own value, put in after the session was made, is the one the build places by.
TEST_F(BuildSessionTest, PlacementChangedBeforeTheRunRulesTheBuild) {
  BuildSession session = Session();
  session.CollectPicture("out.sql");
  session.Placement().minSpacing = 15000.0f;  // room for one vehicle, not forty
  EXPECT_FALSE(session.Run({}));
  EXPECT_FALSE(folder_.Exists("out.sql"));
  EXPECT_EQ(session.Picture(), nullptr);
  EXPECT_NE(messages_.back().find("nothing was written"), std::string::npos) << messages_.back();
}

TEST_F(BuildSessionTest, PictureCountsTheRowsAndShowsTheMaskWithoutAMapImage) {
  settings_.placement = {"mask.png", {"BOAT"}, 0.0f, ""};
  BuildSession session = Session();
  session.CollectPicture("title.sql");
  const int32_t seedAtStart = random_.Seed();
  ASSERT_TRUE(session.Run({}));
  const std::shared_ptr<PlacementCollector> picture = session.Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Count(), values_.vehicleCount);
  EXPECT_EQ(picture->Subject().seed, seedAtStart);
  ASSERT_NE(picture->Subject().background, nullptr);
  // The mask's ground in pale colours: as many pixels as the mask has.
  EXPECT_EQ(picture->Subject().background->width, 2);
}

// The map image read before the rows is the one the picture shows, whatever happens to its file
// meanwhile; not read before, it is read after the file, and one that cannot be read then costs
// only the background, with the line that says why.
TEST_F(BuildSessionTest, MapImageReadBeforeTheRowsOrAfterTheFile) {
  settings_.placement = {"mask.png", {"BOAT"}, 0.0f, "world.png"};
  {
    BuildSession session = Session();
    session.CollectPicture("out.sql");
    ASSERT_TRUE(session.ReadMapImage());
    folder_.WriteFile("world.png", "not a picture");
    ASSERT_TRUE(session.Run({}));
    ASSERT_NE(session.Picture(), nullptr);
    ASSERT_NE(session.Picture()->Subject().background, nullptr);
    EXPECT_EQ(session.Picture()->Subject().background->width, 3);
  }
  messages_.clear();
  BuildSession session = Session();
  session.CollectPicture("out.sql");
  ASSERT_TRUE(session.Run({}));
  EXPECT_EQ(messages_.back(),
            "Cannot read map image " + folder_.PathOf("world.png") + ": not a PNG file.");
  ASSERT_NE(session.Picture(), nullptr);
  ASSERT_NE(session.Picture()->Subject().background, nullptr);
  EXPECT_EQ(session.Picture()->Subject().background->width, 2);
  EXPECT_TRUE(folder_.Exists("out.sql"));
}

TEST_F(BuildSessionTest, MapImageThatCannotBeReadFirstIsSaidNoneNamedReadsAsNothing) {
  BuildSession without = Session();
  EXPECT_TRUE(without.ReadMapImage());
  EXPECT_TRUE(messages_.empty());

  settings_.placement.mapImageFile = "missing.png";
  BuildSession session = Session();
  EXPECT_FALSE(session.ReadMapImage());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].rfind("Cannot read map image " + folder_.PathOf("missing.png"), 0), 0u)
      << messages_[0];
}

}  // namespace

}  // namespace tavrine
