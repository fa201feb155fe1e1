#include "placement/capacity_check.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "png_fixture.h"
#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

constexpr MapRange kRange{0.0f, 100.0f, 0.0f, 100.0f};

// One car to nine helicopters over a range of 100 by 100: at spacing 10 its (100 + 10)^2 square
// units hold at most 84 vehicles, and 100 helicopters and cars would not fit. The helicopters'
// zone is a colour that no pixel of the all-land mask has.
class CapacityCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(
        folder_.WriteFile("specs.txt",
                          "SECTION , TYPES\r\nTYPE , CARS\r\nBody, 0.0, 1.0\r\nTYPE , END\r\n"
                          "TYPE , HELI\r\nRotor, 0.0, 1.0\r\nTYPE , END\r\nSECTION , END\r\n"
                          "SECTION , VEHICLES\r\nCar , CARS\r\nHeli , HELI\r\nSECTION , END\r\n")));
    ASSERT_TRUE(distribution_.ReadFile(
        folder_.WriteFile("d.sqf", "d = [\r\n[\"Car\", 1],\r\n[\"Heli\", 9]\r\n];\r\n")));
    settings_.minSpacing = 10.0f;
    heli_ = specData_.FindTypeIndex("HELI");
  }

  // The check of 100 vehicles, the helicopters on a spot of their own or drawn, with or without
  // their zone; the lines it gives.
  std::vector<std::string> Check(bool heliOnSpots, bool zoned) {
    std::optional<GroundMask> mask;
    if (zoned) {
      settings_.zones = {{"Pads", {255, 0, 0}, Ground::kLand, false, {"HELI"}}};
      mask.emplace(MaskImage(2, 2, std::vector<Ground>(4, Ground::kLand)), kRange,
                   settings_.ZoneColours());
    }
    std::vector<std::string> lines;
    const PlacementSink sink = [&lines](const Message& message) { lines.push_back(message.text); };
    const GroundMask* maskOrNone = mask ? &*mask : nullptr;
    const std::optional<TypePlaces> places =
        TypePlaces::Resolve(settings_, maskOrNone, specData_, sink);
    EXPECT_TRUE(places);
    const SpotPool spots =
        heliOnSpots ? SpotPool({{50.0f, 50.0f, -1, {heli_}}}, kRange, 2) : SpotPool();
    const PlanParts plan{settings_, maskOrNone, *places, spots};
    const bool fits = CheckCapacity(plan, kRange, 100, distribution_, specData_,
                                    TypesInUse(distribution_, specData_, 2), sink);
    EXPECT_EQ(fits, lines.empty());
    return lines;
  }

  TempFolder folder_;
  VehicleSpecData specData_;
  TypeDistribution distribution_;
  PlacementSettings settings_;
  int32_t heli_ = -1;
};

// Vehicles on spots stand where the operator put them: they take no room of the ground, and a
// zone without pixels leaves them their place.
TEST_F(CapacityCheckTest, VehiclesOnSpotsNeedNoRoom) {
  EXPECT_EQ(Check(true, false), std::vector<std::string>{});
  EXPECT_EQ(Check(true, true), std::vector<std::string>{});
}

TEST_F(CapacityCheckTest, DrawnVehiclesNeedRoomAndTheirZone) {
  EXPECT_EQ(Check(false, false),
            std::vector<std::string>{"Too many vehicles for the map range: 100 vehicles, and its "
                                     "12100 square units hold at most 84 at minimum spacing 10."});
  const std::vector<std::string> zoned = Check(false, true);
  ASSERT_EQ(zoned.size(), 1u);
  EXPECT_EQ(zoned[0].rfind("Zone Pads (", 0), 0u) << zoned[0];
  EXPECT_NE(zoned[0].find(") takes no pixel of the map range ("), std::string::npos) << zoned[0];
  EXPECT_TRUE(zoned[0].ends_with("and TYPE HELI stands only there.")) << zoned[0];
}

}  // namespace

}  // namespace tavrine
