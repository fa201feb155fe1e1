#include "placement/placement_plan.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "png_fixture.h"
#include "tests/support/temp_folder.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

using enum Ground;

// Two TYPEs, one class each, equally weighted.
class PlacementPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(specData_.ReadFile(folder_.WriteFile(
        "specs.txt",
        "SECTION , TYPES\r\nTYPE , CARS\r\nBody, 0.0, 1.0\r\nTYPE , END\r\n"
        "TYPE , BOAT\r\nHull, 0.0, 1.0\r\nTYPE , END\r\nSECTION , END\r\n"
        "SECTION , VEHICLES\r\nCar , CARS\r\nSkiff , BOAT\r\nSECTION , END\r\n")));
    ASSERT_TRUE(distribution_.ReadFile(
        folder_.WriteFile("d.sqf", "d = [\r\n[\"Car\", 1],\r\n[\"Skiff\", 1]\r\n];\r\n")));
  }

  // A mask of 4 by 1 pixels over x 0 to 400: `water` pixels of water from the east, the rest land.
  PlacementPlan PlanWithWater(int water, float spacing) {
    std::vector<Ground> grounds(4, kLand);
    for (int i = 0; i < water; ++i) grounds[static_cast<std::size_t>(3 - i)] = kWater;
    RgbaImage image = MaskImage(4, 1, grounds);
    const std::string mask = folder_.WriteFile("mask.png", PngBytesOf(image));
    return PlacementPlan(PlacementSettings{mask, {"BOAT"}, spacing, ""}, kRange);
  }

  bool Prepare(PlacementPlan& plan, int32_t count) {
    return plan.Prepare(kRange, count, distribution_, specData_,
                        [this](const Message& message) { messages_.push_back(message.text); });
  }

  static constexpr MapRange kRange{0.0f, 400.0f, 0.0f, 100.0f};
  TempFolder folder_;
  TypeDistribution distribution_;
  VehicleSpecData specData_;
  std::vector<std::string> messages_;
};

// Each ground gets the fewest tries over the fraction of the range it takes: a vehicle on a
// small ground needs more draws to land on it at all.
TEST_F(PlacementPlanTest, TriesGrowAsTheGroundShrinks) {
  PlacementPlan plan = PlanWithWater(1, 0.0f);
  ASSERT_TRUE(Prepare(plan, 10));
  EXPECT_EQ(plan.TriesFor(specData_.FindTypeIndex("CARS")), 1334);  // land: 3 of 4 pixels
  EXPECT_EQ(plan.TriesFor(specData_.FindTypeIndex("BOAT")), 4000);  // water: 1 of 4
  EXPECT_EQ(plan.TriesFor(-1), 1334);  // a class without a TYPE stands on land
}

struct PlaceCase {
  double x, y;
  std::string type;
  bool allowed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.type << " at (" << c.x << ", " << c.y << ")";
}

class PlaceTest : public PlacementPlanTest, public ::testing::WithParamInterface<PlaceCase> {};

// One vehicle stands at (150, 50) on land before each case; the spacing is 20.
TEST_P(PlaceTest, AllowsItsGroundAtTheSpacing) {
  PlacementPlan plan = PlanWithWater(2, 20.0f);
  ASSERT_TRUE(Prepare(plan, 10));
  ASSERT_TRUE(plan.Place(150.0, 50.0, specData_.FindTypeIndex("CARS")));
  const PlaceCase& c = GetParam();
  EXPECT_EQ(plan.Place(c.x, c.y, specData_.FindTypeIndex(c.type)), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, PlaceTest,
    ::testing::Values(PlaceCase{50.0, 50.0, "CARS", true}, PlaceCase{50.0, 50.0, "BOAT", false},
                      PlaceCase{250.0, 50.0, "BOAT", true}, PlaceCase{250.0, 50.0, "CARS", false},
                      PlaceCase{170.0, 50.0, "CARS", true},   // exactly the spacing away
                      PlaceCase{165.0, 60.0, "CARS", false},  // 18 away
                      PlaceCase{201.0, 50.0, "BOAT", true},   // on water beside the car
                      PlaceCase{199.0, 50.0, "BOAT", false}));

TEST_F(PlacementPlanTest, PlacedVehicleKeepsTheNextOneAway) {
  PlacementPlan plan = PlanWithWater(2, 20.0f);
  ASSERT_TRUE(Prepare(plan, 10));
  ASSERT_TRUE(plan.Place(250.0, 50.0, specData_.FindTypeIndex("BOAT")));
  EXPECT_FALSE(plan.Place(260.0, 50.0, specData_.FindTypeIndex("BOAT")));
  // Refused spots are not kept: the same spot is refused again for the same reason only.
  EXPECT_FALSE(plan.Place(50.0, 50.0, specData_.FindTypeIndex("BOAT")));
  EXPECT_TRUE(plan.Place(290.0, 50.0, specData_.FindTypeIndex("BOAT")));
}

TEST_F(PlacementPlanTest, NoPlaceMessageNamesClassTypeGroundAndFigures) {
  PlacementPlan spaced = PlanWithWater(1, 8.0f);
  ASSERT_TRUE(Prepare(spaced, 10));
  EXPECT_EQ(spaced.NoPlaceMessage("Skiff", specData_.FindTypeIndex("BOAT")).text,
            "No place for Skiff (TYPE BOAT) on water at least 8 from the other vehicles in 4000 "
            "tries: the map range is too crowded for this count.");
  PlacementPlan unspaced = PlanWithWater(1, 0.0f);
  ASSERT_TRUE(Prepare(unspaced, 10));
  EXPECT_EQ(unspaced.NoPlaceMessage("Car", specData_.FindTypeIndex("CARS")).text,
            "No place for Car (TYPE CARS) on land in 1334 tries.");
}

TEST_F(PlacementPlanTest, SecondPrepareStartsWithNoVehicles) {
  PlacementPlan plan = PlanWithWater(2, 20.0f);
  ASSERT_TRUE(Prepare(plan, 10));
  ASSERT_TRUE(plan.Place(50.0, 50.0, specData_.FindTypeIndex("CARS")));
  ASSERT_TRUE(Prepare(plan, 10));
  EXPECT_TRUE(plan.Place(50.0, 50.0, specData_.FindTypeIndex("CARS")));
}

// The plan's spots are the build's one account of them: one taken stays taken for the plan, and
// a second Prepare frees them all again.
TEST_F(PlacementPlanTest, SecondPrepareFreesEverySpot) {
  PlacementPlan plan = PlanWithWater(1, 0.0f);
  PlacementSettings settings = plan.Settings();
  settings.spotsFile = folder_.WriteFile("pads.txt", "50, 50, , CARS\n150, 50, 90, CARS\n");
  plan = PlacementPlan(settings, kRange);
  ASSERT_TRUE(Prepare(plan, 10));
  const int32_t cars = specData_.FindTypeIndex("CARS");
  ASSERT_EQ(plan.Spots().FreeFor(cars), 2);
  plan.Spots().Take(cars, 0.0f);
  EXPECT_EQ(plan.Spots().FreeFor(cars), 1);
  EXPECT_EQ(plan.Spots().FreeInAll(), 1);
  ASSERT_TRUE(Prepare(plan, 10));
  EXPECT_EQ(plan.Spots().FreeFor(cars), 2);
  EXPECT_FALSE(plan.Spots().Taken(0));
}

}  // namespace

}  // namespace tavrine
