// Whole Build SQL runs with zones painted on the mask, limits per TYPE and per class, and fixed
// spawn spots, read back row by row from the file they write.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/build_sql_command.h"
#include "config/line_writer.h"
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

constexpr MapRange kBounds{0.0f, 400.0f, 0.0f, 400.0f};

constexpr MaskColour kWhite{255, 255, 255};
constexpr MaskColour kBlue{0, 0, 255};
constexpr MaskColour kBlack{0, 0, 0};
constexpr MaskColour kAirfieldGrey{128, 128, 128};
constexpr MaskColour kBaseOlive{110, 130, 40};
constexpr MaskColour kHarbourCyan{0, 200, 255};

// Four by four pixels of 100 units each, north up:
//   land     land   airfield airfield
//   land     base   airfield airfield
//   land     base   harbour  harbour
//   water    water  harbour  harbour
RgbaImage ZonedImage() {
  const std::vector<MaskColour> pixels = {kWhite, kWhite,     kAirfieldGrey, kAirfieldGrey,
                                          kWhite, kBaseOlive, kAirfieldGrey, kAirfieldGrey,
                                          kWhite, kBaseOlive, kHarbourCyan,  kHarbourCyan,
                                          kBlue,  kBlue,      kHarbourCyan,  kHarbourCyan};
  RgbaImage image{4, 4, {}};
  for (const MaskColour& c : pixels)
    image.rgba.insert(image.rgba.end(), {c.red, c.green, c.blue, 255});
  return image;
}

ZoneSetting Zone(std::string name, MaskColour colour, Ground ground, bool reserved,
                 std::vector<std::string> types) {
  return {std::move(name), colour, ground, reserved, std::move(types)};
}

// The airfield takes only helicopters and planes; the base is shared land that trucks need; the
// harbour is shared water for the boats.
std::vector<ZoneSetting> SampleZones() {
  return {Zone("airfield", kAirfieldGrey, Ground::kLand, true, {"HELI", "PLNE"}),
          Zone("base", kBaseOlive, Ground::kLand, false, {"TRCK"}),
          Zone("harbour", kHarbourCyan, Ground::kWater, false, {"BOAT"})};
}

class ZonedBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(SampleDataPath("VehicleSpecs.txt")));
    ASSERT_TRUE(distribution_.ReadFile(SampleDataPath("dynamic_vehicles.sqf")));
    form_ = RandomConditionsForm(kBounds);
    form_.timeStamp = TuesdayAfternoon();
    settings_.maskFile = folder_.WriteFile("zones.png", PngBytesOf(ZonedImage()));
    settings_.waterTypes = {"BOAT"};
  }

  void UseDistribution(const std::string& lines) {
    ASSERT_TRUE(distribution_.ReadFile(folder_.WriteFile("d.sqf", "d = [\r\n" + lines + "];\r\n")));
  }

  std::string Build(int32_t seed) {
    messages_.clear();
    RunRandom random = SeededRandom(seed);
    const CommandContext context{runSettings_, folder_.Path(), sink_};
    PlacementPlan plan(settings_, kBounds);
    BuildSqlListener listener;
    listener.positionRule = &plan;
    std::remove(folder_.PathOf("out.sql").c_str());
    LineWriter writer(folder_.PathOf("out.sql"));
    written_ = RunBuildSqlInto(writer, "out.sql", context, form_, distribution_, specData_, random,
                               listener) &&
               writer.Close();
    mask_ = plan.Mask() ? std::optional<GroundMask>(*plan.Mask()) : std::nullopt;
    return folder_.ReadFile("out.sql");
  }

  std::string TypeOf(const std::string& className) const {
    return specData_.Types()[static_cast<std::size_t>(specData_.FindVehicleTypeIndex(className))]
        .name;
  }

  // The line before "Stopped writing ...", which ends every refused build.
  std::string RefusalLine() const {
    if (messages_.size() < 2) return "";
    EXPECT_EQ(messages_.back(), "Stopped writing SQL file out.sql -- nothing was written.");
    return messages_[messages_.size() - 2];
  }

  TempFolder folder_;
  const RunSettings runSettings_ = BeginCommitSettings();
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  BuildSqlForm form_;
  PlacementSettings settings_;
  std::optional<GroundMask> mask_;
  bool written_ = false;
  std::vector<std::string> messages_;
  MessageSink sink_ = [this](const Message& line) { messages_.push_back(line.text); };
};

// Row by row, each TYPE on the regions its zones allow: helicopters and planes on the airfield
// only, trucks on the base only, boats in the harbour only, every other land TYPE on plain land
// or the shared base, never on the reserved airfield; and the spacing kept.
TEST_F(ZonedBuildTest, EveryTypeOnlyOnThePixelsOfItsZones) {
  settings_.zones = SampleZones();
  settings_.minSpacing = 4.0f;
  form_.vehicleCount = 1500;
  constexpr Region kLand = 1, kAirfield = kFirstZoneRegion, kBase = kFirstZoneRegion + 1,
                   kHarbour = kFirstZoneRegion + 2;
  for (const int32_t seed : {3, 52207, 900001}) {
    SCOPED_TRACE(seed);
    const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(seed));
    ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
    ASSERT_EQ(rows.size(), 1500u);
    std::map<std::string, std::set<Region>> regionsOfType;
    for (const WrittenVehicle& row : rows) {
      const std::string type = TypeOf(row.className);
      const Region region = mask_->RegionAt(row.x, row.y);
      regionsOfType[type].insert(region);
      if (type == "HELI" || type == "PLNE") {
        EXPECT_EQ(region, kAirfield) << row.className << " at " << row.x << ", " << row.y;
      } else if (type == "TRCK") {
        EXPECT_EQ(region, kBase) << row.className << " at " << row.x << ", " << row.y;
      } else if (type == "BOAT") {
        EXPECT_EQ(region, kHarbour) << row.className << " at " << row.x << ", " << row.y;
      } else {
        EXPECT_TRUE(region == kLand || region == kBase)
            << row.className << " at " << row.x << ", " << row.y << " in region " << int{region};
      }
    }
    // The shared base takes the unnamed land TYPEs too, and the rare TYPEs came at all.
    EXPECT_TRUE(regionsOfType["CARS"].contains(kBase));
    EXPECT_TRUE(regionsOfType.contains("HELI"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (std::size_t j = i + 1; j < rows.size(); ++j) {
        const double dx = rows[i].x - rows[j].x, dy = rows[i].y - rows[j].y;
        ASSERT_GE(dx * dx + dy * dy, 16.0) << "rows " << i << " and " << j;
      }
    }
  }
}

TEST_F(ZonedBuildTest, PlanLinesNameEachZoneWithItsShareAndTheLimits) {
  settings_.zones = SampleZones();
  settings_.typeLimits = {{"HELI", 4}, {"PLNE", 2}};
  form_.vehicleCount = 20;
  Build(1);
  ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
  ASSERT_GE(messages_.size(), 6u);
  EXPECT_EQ(messages_[1], "Ground mask " + settings_.maskFile +
                              ": land 62.5%, water 37.5%, nowhere 0.0% of the map range; no "
                              "minimum spacing.");
  EXPECT_EQ(messages_[2],
            "Zone airfield (land, reserved): 25.0% of the map range; TYPEs HELI PLNE.");
  EXPECT_EQ(messages_[3], "Zone base (land, shared): 12.5% of the map range; TYPEs TRCK.");
  EXPECT_EQ(messages_[4], "Zone harbour (water, shared): 25.0% of the map range; TYPEs BOAT.");
  EXPECT_EQ(messages_[5],
            "Limits: HELI at most 4, PLNE at most 2; the distribution's counts are weights.");
}

// A TYPE limit is never passed, whatever the seed, and the rows still number the count.
TEST_F(ZonedBuildTest, TypeLimitsAreNeverPassed) {
  settings_ = PlacementSettings{};
  settings_.typeLimits = {{"HELI", 4}, {"PLNE", 0}, {"BOAT", 7}};
  form_.vehicleCount = 1500;
  for (const int32_t seed : {1, 2, 77, 123456}) {
    const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(seed));
    ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
    ASSERT_EQ(rows.size(), 1500u);
    std::map<std::string, int> perType;
    for (const WrittenVehicle& row : rows) ++perType[TypeOf(row.className)];
    EXPECT_EQ(perType["HELI"], 4) << seed;  // 1500 rows would draw about 20 at 1 in 74
    EXPECT_EQ(perType["PLNE"], 0) << seed;
    EXPECT_EQ(perType["BOAT"], 7) << seed;
    EXPECT_GT(perType["CARS"], 500) << seed;
  }
}

// With the counts as limits and the vehicle count at their sum, each class comes exactly its
// count of times, in an order that the seed decides.
TEST_F(ZonedBuildTest, CountsAsLimitsGiveExactlyTheCountsAtTheFullCount) {
  settings_ = PlacementSettings{};
  settings_.countsAreLimits = true;
  std::map<std::string, int> counts;
  for (const DistributionEntry& entry : distribution_.entries)
    counts[entry.className] = entry.count;
  form_.vehicleCount = 74;  // the sum of the sample's counts
  std::vector<std::string> firstOrder;
  for (const int32_t seed : {10, 20}) {
    const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(seed));
    ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
    std::map<std::string, int> drawn;
    std::vector<std::string> order;
    for (const WrittenVehicle& row : rows) {
      ++drawn[row.className];
      order.push_back(row.className);
    }
    EXPECT_EQ(drawn, counts) << seed;
    if (firstOrder.empty()) {
      firstOrder = order;
    } else {
      EXPECT_NE(order, firstOrder);
    }
  }
  // Below the sum no class passes its count either.
  form_.vehicleCount = 40;
  const std::vector<WrittenVehicle> fewer = WrittenVehiclesIn(Build(30));
  ASSERT_EQ(fewer.size(), 40u);
  for (const WrittenVehicle& row : fewer) EXPECT_GE(--counts[row.className], 0) << row.className;
}

TEST_F(ZonedBuildTest, SameSeedSameBytes) {
  settings_.zones = SampleZones();
  settings_.typeLimits = {{"HELI", 3}};
  settings_.countsAreLimits = false;
  settings_.spotsFile = folder_.WriteFile("spots.txt", "350, 350, 90, HELI\r\n");
  settings_.minSpacing = 5.0f;
  form_.vehicleCount = 300;
  const std::string first = Build(4242);
  ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
  EXPECT_TRUE(Build(4242) == first);
  EXPECT_FALSE(Build(4243) == first);
}

// Helicopters and planes only on their spots, each spot at most once, exactly at the spot and
// facing its direction where it gives one; the rest keep the spacing from the spots.
TEST_F(ZonedBuildTest, SpotVehiclesStandExactlyOnDistinctSpots) {
  UseDistribution(
      "[\"Heli_Svit_Light\", 3],\r\n[\"Plane_Lask_Crop\", 2],\r\n"
      "[\"Sedan_Valka_Blue\", 40],\r\n");
  settings_.countsAreLimits = true;
  settings_.minSpacing = 20.0f;
  settings_.spotsFile = folder_.WriteFile("spots.txt",
                                          "// helipads\r\n"
                                          "310.25, 390.5, 90, HELI\r\n"
                                          "\r\n"
                                          "330, 330, , HELI PLNE\r\n"
                                          "390, 310, 270, HELI\r\n"
                                          "370, 390, , HELI\r\n"
                                          "250, 320, 45, PLNE\r\n"
                                          "220, 380, , PLNE\r\n"
                                          "// beyond the map range of the form:\r\n"
                                          "100, 100, 0, HELI PLNE\r\n");
  form_.mapRange = {200.0f, 400.0f, 200.0f, 400.0f};
  form_.vehicleCount = 45;
  struct Spot {
    double x, y;
    int direction;
    std::set<std::string> types;
  };
  const std::vector<Spot> spots = {{310.25, 390.5, 90, {"HELI"}}, {330, 330, -1, {"HELI", "PLNE"}},
                                   {390, 310, 270, {"HELI"}},     {370, 390, -1, {"HELI"}},
                                   {250, 320, 45, {"PLNE"}},      {220, 380, -1, {"PLNE"}}};
  settings_.maskFile.clear();
  settings_.waterTypes.clear();
  for (const int32_t seed : {5, 6, 7}) {
    SCOPED_TRACE(seed);
    const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(seed));
    ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
    ASSERT_EQ(rows.size(), 45u);
    std::set<std::size_t> taken;
    for (const WrittenVehicle& row : rows) {
      const std::string type = TypeOf(row.className);
      if (type != "HELI" && type != "PLNE") {
        for (const Spot& spot : spots) {
          const double dx = row.x - spot.x, dy = row.y - spot.y;
          EXPECT_GE(dx * dx + dy * dy, 400.0) << row.className << " beside a spot";
        }
        continue;
      }
      const auto at = std::find_if(spots.begin(), spots.end(),
                                   [&](const Spot& s) { return s.x == row.x && s.y == row.y; });
      ASSERT_NE(at, spots.end()) << row.className << " at " << row.x << ", " << row.y;
      EXPECT_TRUE(at->types.contains(type)) << type;
      if (at->direction >= 0) {
        EXPECT_EQ(row.direction, at->direction);
      }
      EXPECT_TRUE(taken.insert(static_cast<std::size_t>(at - spots.begin())).second)
          << "spot taken twice";
    }
    EXPECT_EQ(taken.size(), 5u);  // 3 helicopters and 2 planes, each on a spot of its own
  }
  EXPECT_EQ(messages_[2], "Limits: no TYPE limits; the distribution's counts are limits.");
  EXPECT_EQ(messages_[3],
            "Spawn spots " + settings_.spotsFile + ": 6 of 7 in the map range; HELI 4, PLNE 3.");
}

// Spots limit their TYPEs as a limit does: more helicopters than spots cannot be drawn.
TEST_F(ZonedBuildTest, SpotsLimitTheirTypes) {
  settings_ = PlacementSettings{};
  settings_.spotsFile = folder_.WriteFile("spots.txt", "10, 10, 0, HELI\r\n20, 20, , HELI\r\n");
  form_.vehicleCount = 1500;
  const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(9));
  ASSERT_TRUE(written_) << ::testing::PrintToString(messages_);
  EXPECT_EQ(
      std::count_if(rows.begin(), rows.end(),
                    [this](const WrittenVehicle& r) { return TypeOf(r.className) == "HELI"; }),
      2);
}

// A spot that two TYPEs share can be taken by the TYPE that had others: the other TYPE then
// closes before its limit, and a build at the full count stops at the row that finds no class
// left, writing nothing, rather than passing a limit or a spot.
TEST_F(ZonedBuildTest, SharedSpotsThatRunOutStopTheBuild) {
  UseDistribution("[\"Heli_Svit_Light\", 2],\r\n[\"Plane_Lask_Crop\", 1],\r\n");
  settings_ = PlacementSettings{};
  settings_.countsAreLimits = true;
  settings_.spotsFile =
      folder_.WriteFile("spots.txt", "10, 10, , HELI PLNE\r\n20, 20, , HELI\r\n30, 30, , PLNE\r\n");
  form_.vehicleCount = 3;
  int written = 0;
  int stopped = 0;
  for (int32_t seed = 1; seed <= 30; ++seed) {
    const std::vector<WrittenVehicle> rows = WrittenVehiclesIn(Build(seed));
    if (written_) {
      ++written;
      ASSERT_EQ(rows.size(), 3u);
      continue;
    }
    ++stopped;
    EXPECT_FALSE(folder_.Exists("out.sql"));
    const std::string line = RefusalLine();
    EXPECT_TRUE(line ==
                    "No class left to draw for vehicle 2 of 3: every class has reached its "
                    "limit or found its spots taken." ||
                line ==
                    "No class left to draw for vehicle 3 of 3: every class has reached its "
                    "limit or found its spots taken.")
        << line;
  }
  EXPECT_GT(written, 0);
  EXPECT_GT(stopped, 0);
}

struct Refusal {
  const char* name;
  int32_t count;
  std::function<void(PlacementSettings&, TempFolder&)> set;
  std::string line;  // {mask} and {spots} stand for those paths
};

// Settings that cannot be used stop the build before the first row, with a line naming the zone,
// TYPE or file and the figures, and leave no file.
TEST_F(ZonedBuildTest, RefusalsSayWhyAndWriteNothing) {
  const Refusal refusals[] = {
      {"zones without a mask", 10,
       [](PlacementSettings& s, TempFolder&) {
         s.maskFile.clear();
         s.zones = SampleZones();
       },
       "Zone airfield needs a ground mask: zones are painted on it, and MAP_MASK_FILE names none."},
      {"zone naming an unknown TYPE", 10,
       [](PlacementSettings& s, TempFolder&) {
         s.zones = {Zone("airfield", kAirfieldGrey, Ground::kLand, true, {"HELX"})};
       },
       "Zone airfield names HELX, which is no TYPE of the vehicle spec file."},
      {"TYPE on the wrong ground", 10,
       [](PlacementSettings& s, TempFolder&) {
         s.zones = {Zone("harbour", kHarbourCyan, Ground::kWater, true, {"HELI"})};
       },
       "Zone harbour is water, and its TYPE HELI stands on land."},
      {"zone no pixel takes", 10,
       [](PlacementSettings& s, TempFolder&) {
         s.zones = {Zone("helipad", MaskColour{255, 0, 0}, Ground::kLand, true, {"HELI"})};
       },
       "Zone helipad (#FF0000) takes no pixel of the map range (land 50.0%, water 37.5%, nowhere "
       "12.5%), and TYPE HELI stands only there."},
      {"unknown TYPE limit", 10,
       [](PlacementSettings& s, TempFolder&) {
         s.typeLimits = {{"HELX", 1}};
       },
       "TYPE_LIMITS names HELX, which is no TYPE of the vehicle spec file."},
      {"count above the limits", 75,
       [](PlacementSettings& s, TempFolder&) { s.countsAreLimits = true; },
       "Too many vehicles for the limits: 75 vehicles, and the limits allow at most 74."},
      {"count above the limits and spots", 40,
       [](PlacementSettings& s, TempFolder& f) {
         s.countsAreLimits = true;
         s.typeLimits = {{"CARS", 1}, {"BIKE", 0}};
         s.spotsFile = f.WriteFile("spots.txt", "10, 10, 0, HELI\r\n");
       },
       // 30 of the other TYPEs, 1 of the 33 cars, none of the 10 bikes, the 1 helicopter
       "Too many vehicles for the limits: 40 vehicles, and the limits allow at most 32."},
      {"count above the distinct spots", 3,
       [](PlacementSettings& s, TempFolder& f) {
         s.typeLimits = {{"CARS", 0}, {"TRCK", 0}, {"OFFR", 0}, {"BUSS", 0},
                         {"MOTO", 0}, {"BIKE", 0}, {"QUAD", 0}, {"BOAT", 0}};
         s.spotsFile = f.WriteFile("spots.txt", "10, 10, , HELI PLNE\r\n20, 20, , HELI\r\n");
       },
       "Too many vehicles for the limits: 3 vehicles, and the limits allow at most 2."},
      {"spot on nowhere", 10,
       [](PlacementSettings& s, TempFolder& f) {
         RgbaImage image = MaskImage(2, 1, {Ground::kNowhere, Ground::kLand});
         s.maskFile = f.WriteFile("half.png", PngBytesOf(image));
         s.spotsFile =
             f.WriteFile("spots.txt", "// pads\r\n300, 10, 0, HELI\r\n50, 10, 0, HELI\r\n");
       },
       "Cannot read spawn spots file {spots} line 3: the spot 50, 10 lies on nowhere in the "
       "ground mask."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    settings_ = PlacementSettings{};
    settings_.maskFile = folder_.WriteFile("zones.png", PngBytesOf(ZonedImage()));
    settings_.waterTypes = {"BOAT"};
    r.set(settings_, folder_);
    form_.vehicleCount = r.count;
    Build(1);
    EXPECT_FALSE(written_);
    EXPECT_FALSE(folder_.Exists("out.sql"));
    std::string line = r.line;
    if (const std::size_t at = line.find("{spots}"); at != std::string::npos) {
      line.replace(at, 7, settings_.spotsFile);
    }
    EXPECT_EQ(RefusalLine(), line);
  }
}

}  // namespace

}  // namespace tavrine
