/*
 * Builds one picture subject from three types and two distribution entries, then reads its fields
 * back: types and class names keep the order they were given in, and bounds, file name and seed
 * come through unchanged.
 */
#include "picture/build_picture_subject.h"

#include <gtest/gtest.h>

#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

TEST(BuildPictureSubject, TakesTypesAndClassesInIndexOrderBikesAsTheSpecDataSays) {
  VehicleSpecData specData;
  for (const char* name : {"CAR1", "BIKE", "Bike"})
    specData.AddType({name, {{"Engine", 0.0f, 1.0f}}});
  TypeDistribution distribution;
  distribution.entries = {{"Car_A", 3, 0.5f}, {"Bike_C", 3, 1.0f}};
  const PictureSubject subject =
      BuildPictureSubject({0.0f, 15360.0f, 0.0f, 15360.0f}, {10.0f, 20.0f, 30.0f, 40.0f},
                          distribution, specData, "tavrine_vehicles.sql", 1018885);
  ASSERT_EQ(subject.types.size(), 3u);
  EXPECT_EQ(subject.types[0].name, "CAR1");
  EXPECT_FALSE(subject.types[0].isBike);
  EXPECT_TRUE(subject.types[1].isBike);
  // Upper and lower case count: BIKE is a bike, Bike is not.
  EXPECT_FALSE(subject.types[2].isBike);
  EXPECT_EQ(subject.classNames, (std::vector<std::string>{"Car_A", "Bike_C"}));
  EXPECT_EQ(subject.mapBounds.xMax, 15360.0f);
  // Rectangles list xMin, xMax, yMin, yMax, so the third value, 30, comes back as yMin.
  EXPECT_EQ(subject.chosenRect.yMin, 30.0f);
  EXPECT_EQ(subject.fileName, "tavrine_vehicles.sql");
  EXPECT_EQ(subject.seed, 1018885);
}

}  // namespace

}  // namespace tavrine
