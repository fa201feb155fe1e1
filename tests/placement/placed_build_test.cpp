// Whole Build SQL runs with a position rule, on the sample spec file and distribution: where the
// vehicles end up as the file writes them, and the runs that the rule stops before a row.
#include <cmath>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/build_sql_command.h"
#include "config/line_writer.h"
#include "map/png_reader.h"
#include "placement/placement_plan.h"
#include "png_fixture.h"
#include "tests/commands/sql_row.h"
#include "tests/placement/random_conditions_form.h"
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

// Build SQL into `path`, the file put in place only when the build was written whole.
bool BuildInto(const std::string& path, const CommandContext& context, const BuildSqlForm& form,
               const TypeDistribution& distribution, VehicleSpecData& specData, RunRandom& random,
               const BuildSqlListener& listener) {
  LineWriter writer(path);
  return RunBuildSqlInto(writer, path, context, form, distribution, specData, random, listener) &&
         writer.Close();
}

class PlacedBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(SampleDataPath("VehicleSpecs.txt")));
    UseDistribution(SampleDataPath("dynamic_vehicles.sqf"));
    form_ = RandomConditionsForm(kSampleBounds);
    form_.timeStamp = TuesdayAfternoon();
  }

  void UseDistribution(const std::string& path) { ASSERT_TRUE(distribution_.ReadFile(path)); }

  // A build from `seed` into out.sql with the rule of `settings` over `bounds`, or without a
  // rule; the file's bytes, empty when it was not written.
  std::string Build(int32_t seed, const std::optional<PlacementSettings>& settings,
                    const MapRange& bounds = kSampleBounds) {
    messages_.clear();
    RunRandom random = SeededRandom(seed);
    const std::string directory = folder_.Path();
    const CommandContext context{runSettings_, directory, sink_};
    BuildSqlListener listener;
    std::optional<PlacementPlan> plan;
    if (settings) {
      plan.emplace(*settings, bounds);
      listener.positionRule = &*plan;
    }
    std::remove(folder_.PathOf("out.sql").c_str());
    written_ = BuildInto(folder_.PathOf("out.sql"), context, form_, distribution_, specData_,
                         random, listener);
    return folder_.ReadFile("out.sql");
  }

  Ground GroundOfClass(const std::string& className, const std::vector<std::string>& water) {
    const int32_t type = specData_.FindVehicleTypeIndex(className);
    for (const std::string& name : water) {
      if (type >= 0 && specData_.Types()[static_cast<std::size_t>(type)].name == name) {
        return kWater;
      }
    }
    return kLand;
  }

  // A mask file in the test folder of `side` by `side` pixels.
  std::string WriteMask(int32_t side, const std::vector<Ground>& grounds) {
    return folder_.WriteFile("mask.png", PngBytesOf(MaskImage(side, side, grounds)));
  }

  TempFolder folder_;
  const RunSettings runSettings_ = BeginCommitSettings();
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  BuildSqlForm form_;
  bool written_ = false;
  std::vector<std::string> messages_;
  MessageSink sink_ = [this](const Message& message) { messages_.push_back(message.text); };
};

struct SampleRun {
  int32_t seed;
  int32_t count;
  float spacing;
  MapRange range;
};

void PrintTo(const SampleRun& r, std::ostream* os) {
  *os << "seed " << r.seed << ", " << r.count << " vehicles, spacing " << r.spacing;
}

class SampleMaskBuildTest : public PlacedBuildTest,
                            public ::testing::WithParamInterface<SampleRun> {};

// With the sample mask: every vehicle on a pixel of its ground (boats on water, the rest on
// land, none in the town), every pair at least the spacing apart, as the file writes them.
TEST_P(SampleMaskBuildTest, EveryVehicleOnItsGroundAndSpacedApart) {
  const SampleRun& run = GetParam();
  form_.vehicleCount = run.count;
  form_.mapRange = run.range;
  const PlacementSettings settings{SampleDataPath("map_mask.png"), {"BOAT"}, run.spacing, ""};
  const std::string sql = Build(run.seed, settings);
  ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);

  std::string errorText;
  const std::optional<RgbaImage> image = ReadPngFile(settings.maskFile, errorText);
  ASSERT_TRUE(image) << errorText;
  const GroundMask mask(*image, kSampleBounds);
  const std::vector<WrittenVehicle> vehicles = WrittenVehiclesIn(sql);
  ASSERT_EQ(vehicles.size(), static_cast<std::size_t>(run.count));
  int32_t onWater = 0;
  for (const WrittenVehicle& v : vehicles) {
    const Ground wanted = GroundOfClass(v.className, settings.waterTypes);
    EXPECT_EQ(mask.At(v.x, v.y), wanted) << v.className << " at " << v.x << ", " << v.y;
    EXPECT_GE(v.x, run.range.xMin - 0.005);
    EXPECT_LE(v.x, run.range.xMax + 0.005);
    onWater += wanted == kWater ? 1 : 0;
  }
  EXPECT_GT(onWater, 0);  // the boats were placed too, not only the cars
  const double spacingSquared = static_cast<double>(run.spacing) * run.spacing;
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    for (std::size_t j = i + 1; j < vehicles.size(); ++j) {
      const double dx = vehicles[i].x - vehicles[j].x, dy = vehicles[i].y - vehicles[j].y;
      ASSERT_GE(dx * dx + dy * dy, spacingSquared) << "rows " << i << " and " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SampleMaskBuildTest,
    ::testing::Values(SampleRun{52207, 2000, 8.0f, kSampleBounds},
                      SampleRun{7, 2000, 0.0f, kSampleBounds},
                      SampleRun{1234567, 1500, 150.0f, kSampleBounds},
                      // Around the lake, the river and the town: grounds close together.
                      SampleRun{99, 600, 20.0f, {4000.0f, 11000.0f, 8000.0f, 12500.0f}}));

TEST_F(PlacedBuildTest, SameSeedWritesTheSameBytes) {
  form_.vehicleCount = 500;
  const PlacementSettings settings{SampleDataPath("map_mask.png"), {"BOAT"}, 40.0f, ""};
  const std::string first = Build(4242, settings);
  ASSERT_TRUE(written_);
  EXPECT_TRUE(Build(4242, settings) == first);
  EXPECT_FALSE(Build(4242, std::nullopt) == first);  // the rule moved vehicles
}

// A rule that allows every first draw (all land, no boats, no spacing) leaves the rows exactly
// as the build without a rule writes them: the same draws in the same order.
TEST_F(PlacedBuildTest, RuleThatAllowsEveryDrawKeepsTheBytes) {
  form_.vehicleCount = 300;
  const PlacementSettings settings{WriteMask(2, {kLand, kLand, kLand, kLand}), {}, 0.0f, ""};
  const std::string ruled = Build(31337, settings);
  ASSERT_TRUE(written_);
  EXPECT_TRUE(ruled == Build(31337, std::nullopt));
}

TEST_F(PlacedBuildTest, MessageListSaysWhatTheMaskGivesBeforeTheRows) {
  form_.vehicleCount = 5;
  // Four by four: ten land, four water, two nowhere.
  const std::string mask =
      WriteMask(4, {kLand, kLand, kLand, kWater, kLand, kLand, kLand, kWater, kLand, kLand,
                    kNowhere, kWater, kLand, kLand, kNowhere, kWater});
  Build(1, PlacementSettings{mask, {"BOAT"}, 8.0f, ""});
  ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
  ASSERT_GE(messages_.size(), 3u);
  EXPECT_EQ(messages_[0], " ");
  EXPECT_EQ(messages_[1], "Ground mask " + mask +
                              ": land 62.5%, water 25.0%, nowhere 12.5% of the map range; "
                              "minimum spacing 8.");
  EXPECT_EQ(messages_[2].substr(0, 13), "    Spawning ");

  Build(1, PlacementSettings{"", {}, 7.5f, ""});
  ASSERT_TRUE(written_);
  EXPECT_EQ(messages_[1], "No ground mask; minimum spacing 7.5.");
}

struct StopCase {
  std::string name;
  int32_t count;
  MapRange bounds;
  std::vector<Ground> mask;  // 4 by 4; empty for none
  std::vector<std::string> waterTypes;
  float spacing;
  std::string line;  // before "Stopped writing ..."; {mask} stands for the mask's path
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class StoppedBuildTest : public PlacedBuildTest, public ::testing::WithParamInterface<StopCase> {};

// The build checks before the first row; where it cannot place the vehicles it says why and
// writes nothing.
TEST_P(StoppedBuildTest, SaysWhyAndWritesNothing) {
  const StopCase& c = GetParam();
  // Half boats, half cars.
  UseDistribution(folder_.WriteFile(
      "boats.sqf", "d = [\r\n[\"Boat_Rybar_Fishing\", 1],\r\n[\"Sedan_Valka_Blue\", 1]\r\n];\r\n"));
  form_.vehicleCount = c.count;
  form_.mapRange = c.bounds;
  folder_.WriteFile("out.sql", "the earlier file");
  const std::string mask = c.mask.empty() ? "" : WriteMask(4, c.mask);
  RunRandom random = SeededRandom(5);
  const CommandContext context{runSettings_, folder_.Path(), sink_};
  PlacementPlan plan(PlacementSettings{mask, c.waterTypes, c.spacing, ""}, c.bounds);
  BuildSqlListener listener;
  listener.positionRule = &plan;
  EXPECT_FALSE(BuildInto(folder_.PathOf("out.sql"), context, form_, distribution_, specData_,
                         random, listener));
  EXPECT_EQ(folder_.ReadFile("out.sql"), "the earlier file");
  // The distribution, the earlier file and the mask: nothing left beside them.
  EXPECT_EQ(folder_.FileCount(), c.mask.empty() ? 2u : 3u);
  ASSERT_GE(messages_.size(), 2u);
  std::string line = c.line;
  if (const std::size_t at = line.find("{mask}"); at != std::string::npos) {
    line.replace(at, 6, mask);
  }
  EXPECT_EQ(messages_[messages_.size() - 2], line);
  EXPECT_EQ(messages_.back(),
            "Stopped writing SQL file " + folder_.PathOf("out.sql") + " -- nothing was written.");
}

const std::vector<Ground> kOneWaterPixel = {kLand, kLand, kLand, kLand, kLand, kLand,
                                            kLand, kLand, kLand, kLand, kLand, kLand,
                                            kLand, kLand, kLand, kWater};
const std::vector<Ground> kAllLand(16, kLand);
const std::vector<Ground> kAllNowhere(16, kNowhere);

INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedBuildTest,
    ::testing::Values(
        // Water: one pixel of sixteen of (400 + 8)^2; 0.7 * 10404 / 64 = 113.8 boats at most,
        // and half of 400 vehicles are boats.
        StopCase{"water_too_small_for_the_boats",
                 400,
                 {0, 400, 0, 400},
                 kOneWaterPixel,
                 {"BOAT"},
                 8.0f,
                 "Too many vehicles for the water of the map range: about 200 of the 400 vehicles "
                 "go on water, Boat_Rybar_Fishing (TYPE BOAT) first, and its 10404 square units "
                 "hold at most 113 at minimum spacing 8."},
        // (100 + 10)^2 = 12100 square units hold 0.7 * 12100 / 100 = 84.7 vehicles.
        StopCase{"spacing_too_large_for_the_count",
                 100,
                 {0, 100, 0, 100},
                 {},
                 {},
                 10.0f,
                 "Too many vehicles for the map range: 100 vehicles, and its 12100 square units "
                 "hold at most 84 at minimum spacing 10."},
        StopCase{"no_water_for_the_boats",
                 10,
                 {0, 400, 0, 400},
                 kAllLand,
                 {"BOAT"},
                 0.0f,
                 "No water in the map range for Boat_Rybar_Fishing (TYPE BOAT): land 100.0%, "
                 "water 0.0%, nowhere 0.0%."},
        StopCase{"all_nowhere",
                 10,
                 {0, 400, 0, 400},
                 kAllNowhere,
                 {"BOAT"},
                 0.0f,
                 "No land in the map range for Sedan_Valka_Blue (TYPE CARS): land 0.0%, "
                 "water 0.0%, nowhere 100.0%."},
        StopCase{"water_type_that_is_no_type",
                 10,
                 {0, 400, 0, 400},
                 kAllLand,
                 {"BOTA"},
                 0.0f,
                 "WATER_TYPES names BOTA, which is no TYPE of the vehicle spec file."}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// Within the estimate, but past what a random fill reaches: a vehicle runs out of tries.
TEST_F(PlacedBuildTest, VehicleOutOfTriesIsNamedWithItsFigures) {
  form_.vehicleCount = 80;
  form_.mapRange = {0, 100, 0, 100};
  Build(5, PlacementSettings{"", {}, 10.0f, ""}, {0, 100, 0, 100});
  EXPECT_FALSE(written_);
  ASSERT_GE(messages_.size(), 2u);
  static const std::regex line(
      R"(No place for [A-Za-z_']+ \(TYPE [A-Z]{4}\) in the map range at least 10 from the other )"
      R"(vehicles in 1000 tries: the map range is too crowded for this count\.)");
  EXPECT_TRUE(std::regex_match(messages_[messages_.size() - 2], line))
      << messages_[messages_.size() - 2];
  EXPECT_FALSE(folder_.Exists("out.sql"));
}

TEST_F(PlacedBuildTest, UnreadableMaskStopsTheBuild) {
  form_.vehicleCount = 10;
  const std::string path = folder_.WriteFile("mask.png", "not a picture");
  Build(5, PlacementSettings{path, {"BOAT"}, 0.0f, ""});
  EXPECT_FALSE(written_);
  ASSERT_GE(messages_.size(), 2u);
  EXPECT_EQ(messages_[messages_.size() - 2],
            "Cannot read ground mask " + path + ": not a PNG file.");
  EXPECT_FALSE(folder_.Exists("out.sql"));
}

}  // namespace

}  // namespace tavrine
