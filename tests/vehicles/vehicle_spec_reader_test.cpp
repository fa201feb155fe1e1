/*
 * Feeds whole spec files, written to a temporary folder, to VehicleSpecData::ReadFile and checks
 * what it keeps or which message it gives. A file has a TYPES section followed by a VEHICLES
 * section, in that order, because each vehicle is resolved to a type already read. Good files are
 * compared as flat rows of features and vehicles; bad ones by the complete error text, which often
 * ends with the offending line. Small helpers supply the surrounding lines, so that a case shows
 * little more than the part it is about. The last test follows one object through several reads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/temp_folder.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// TYPE name, feature name, low value, high value.
using Features = std::vector<std::tuple<std::string, std::string, float, float>>;
// Class name, TYPE name, type index.
using Vehicles = std::vector<std::tuple<std::string, std::string, int32_t>>;

// One row for each feature, with the type's name repeated in it, so that nested lists can be
// compared in one step. A type without features would leave no row.
Features FeaturesOf(const VehicleSpecData& data) {
  Features features;
  for (const VehicleType& type : data.Types()) {
    for (const TypeFeature& feature : type.features) {
      features.emplace_back(type.name, feature.name, feature.lowValue, feature.highValue);
    }
  }
  return features;
}

// The type index is kept beside the type name, so a case also checks which of several types with
// the same name a vehicle was tied to.
Vehicles VehiclesOf(const VehicleSpecData& data) {
  Vehicles vehicles;
  for (const VehicleSpec& vehicle : data.Vehicles()) {
    vehicles.emplace_back(vehicle.className, vehicle.typeName, vehicle.typeIndex);
  }
  return vehicles;
}

// The regular form of a file: a comment, two types of which one has two features, an empty line
// between the sections, and vehicles that share a type.
const std::string kExample =
    "// vehicle spec file\n"
    "SECTION , TYPES\n"
    "TYPE , CAR1\n"
    "Engine, 0.0, 1.0\n"
    "Fuel_tank, 0.0, 0.8\n"
    "TYPE , END\n"
    "TYPE , BIKE\n"
    "Engine, 0.2, 0.9\n"
    "TYPE , END\n"
    "SECTION , END\n"
    "\n"
    "SECTION , VEHICLES\n"
    "Car_A , CAR1\n"
    "Truck_B , CAR1\n"
    "Bike_C , BIKE\n"
    "SECTION , END\n";

const Features kExampleFeatures = {{"CAR1", "Engine", 0.0f, 1.0f},
                                   {"CAR1", "Fuel_tank", 0.0f, 0.8f},
                                   {"BIKE", "Engine", 0.2f, 0.9f}};
// The indexes follow the order of the TYPE declarations, CAR1 being 0 and BIKE 1, not the order of
// the vehicles.
const Vehicles kExampleVehicles = {
    {"Car_A", "CAR1", 0}, {"Truck_B", "CAR1", 0}, {"Bike_C", "BIKE", 1}};

// A spec file with one TYPE of one feature around the given vehicle lines.
std::string WithVehicles(const std::string& vehicleLines) {
  // BIKE is the only type, so each valid vehicle line must name it and gets index 0. The closing
  // "SECTION , END" is left to the caller, which lets cases omit it.
  return "SECTION , TYPES\nTYPE , BIKE\nEngine, 0, 1\nTYPE , END\nSECTION , END\n"
         "SECTION , VEHICLES\n" +
         vehicleLines;
}

// A spec file that starts with the given TYPES section lines.
std::string WithTypes(const std::string& typeLines) {
  // Only the opening line is added. The given lines must close their types and the section
  // themselves, and bring the VEHICLES section if the read is to get that far.
  return "SECTION , TYPES\n" + typeLines;
}

struct GoodCase {
  const char* name;
  std::string content;
  Features features;
  Vehicles vehicles;
};

class SpecReadGoodTest : public testing::TestWithParam<GoodCase> {};

// A failed read stops here and prints the reader's message, as comparing the lists would then say
// nothing useful.
TEST_P(SpecReadGoodTest, ReadsTypesAndVehicles) {
  const GoodCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.WriteFile("specs.txt", c.content);
  VehicleSpecData data;
  ASSERT_TRUE(data.ReadFile(path)) << data.ErrorText();
  EXPECT_TRUE(data.Loaded());
  EXPECT_EQ(data.ErrorText(), "");
  EXPECT_EQ(data.FilePath(), path);
  EXPECT_EQ(FeaturesOf(data), c.features);
  EXPECT_EQ(VehiclesOf(data), c.vehicles);
}

// What both WithVehicles and kBikeType lead to, shared by all cases that are not about the
// features.
const Features kBikeEngine = {{"BIKE", "Engine", 0.0f, 1.0f}};

// The SECTION lines have a fixed form, but a TYPE declaration only has to begin with TYPE and
// carry its name after the comma, so "TYPES of bikes , BIKE" declares BIKE. Feature lines honour
// quotes, which drops the comma in "Fuel, tank"; vehicle lines do not, so a quoted class name
// keeps its quotes. A value that is a word reads as 0, and a low value may be greater than the
// high one. The first capital S of the example begins its first SECTION line, so cutting there
// puts the byte order mark directly before the keyword.
INSTANTIATE_TEST_SUITE_P(
    Files, SpecReadGoodTest,
    testing::Values(
        GoodCase{"Example", kExample, kExampleFeatures, kExampleVehicles},
        GoodCase{"ByteOrderMark", "\xEF\xBB\xBF" + kExample, kExampleFeatures, kExampleVehicles},
        GoodCase{"ByteOrderMarkBeforeTheSection",
                 "\xEF\xBB\xBF" + kExample.substr(kExample.find('S')), kExampleFeatures,
                 kExampleVehicles},
        GoodCase{"CommentsAnywhere",
                 "// top\n\n// more\nSECTION , TYPES\n// before the TYPE\nTYPE , BIKE\n// inside\n"
                 "\nEngine, 0, 1\n// inside again\nTYPE , END\n\nSECTION , END\n// between\n"
                 "SECTION , VEHICLES\n// a vehicle\nBike_C , BIKE\n\nSECTION , END\n",
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{"CrLfLineEnds",
                 "SECTION , TYPES\r\nTYPE , BIKE\r\nEngine, 0, 1\r\nTYPE , END\r\nSECTION , END\r\n"
                 "SECTION , VEHICLES\r\nBike_C , BIKE\r\nSECTION , END\r\n",
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{"DeclarationWithoutBlanks",
                 WithTypes("TYPE,BIKE\nEngine,0,1\nTYPE , END\nSECTION , END\n"
                           "SECTION , VEHICLES\nBike_C,BIKE\nSECTION , END\n"),
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{"DeclarationWithManyBlanks",
                 WithTypes("TYPE   ,     BIKE     \nEngine, 0, 1\nTYPE , END\nSECTION , END\n"
                           "SECTION , VEHICLES\nBike_C , BIKE\nSECTION , END\n"),
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{"DeclarationBeginningWithTypes",
                 WithTypes("TYPES of bikes , BIKE\nEngine, 0, 1\nTYPE , END\nSECTION , END\n"
                           "SECTION , VEHICLES\nBike_C , BIKE\nSECTION , END\n"),
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{
            "QuotedFeatureNames",
            WithTypes("TYPE , CAR1\n\"Fuel, tank\", 0.1, 0.8\n \"Wheel front left\" , 0.9, 2e-1\n"
                      "\"Driver's door\",.5,1\nTYPE , END\nSECTION , END\n"
                      "SECTION , VEHICLES\nCar_A , CAR1\nSECTION , END\n"),
            {{"CAR1", "Fuel tank", 0.1f, 0.8f},
             {"CAR1", "Wheel front left", 0.9f, 0.2f},
             {"CAR1", "Driver's door", 0.5f, 1.0f}},
            {{"Car_A", "CAR1", 0}}},
        GoodCase{"WordValuesReadAsZeroAndEmptyNameKept",
                 WithTypes("TYPE , CAR1\nEngine, none, high\n, 0.25, 0.5\nTYPE , END\n"
                           "SECTION , END\nSECTION , VEHICLES\nCar_A , CAR1\nSECTION , END\n"),
                 {{"CAR1", "Engine", 0.0f, 0.0f}, {"CAR1", "", 0.25f, 0.5f}},
                 {{"Car_A", "CAR1", 0}}},
        GoodCase{"DuplicateTypeNamesBothKeptFirstFound",
                 WithTypes("TYPE , CAR1\nEngine, 0, 1\nTYPE , END\nTYPE , CAR1\nHull, 0, 0.5\n"
                           "TYPE , END\nSECTION , END\nSECTION , VEHICLES\nCar_A , CAR1\n"
                           "SECTION , END\n"),
                 {{"CAR1", "Engine", 0.0f, 1.0f}, {"CAR1", "Hull", 0.0f, 0.5f}},
                 {{"Car_A", "CAR1", 0}}},
        GoodCase{"QuotedClassNameKeepsQuotes",
                 WithVehicles("\"Bike_C\" , BIKE\nHunter's_Pickup , BIKE\nSECTION , END\n"),
                 kBikeEngine,
                 {{"\"Bike_C\"", "BIKE", 0}, {"Hunter's_Pickup", "BIKE", 0}}},
        GoodCase{"LastLineWithoutBreak",
                 WithVehicles("Bike_C , BIKE\nSECTION , END"),
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}},
        GoodCase{"NothingReadAfterTheEnd",
                 WithVehicles("Bike_C , BIKE\nSECTION , END\ngarbage, with, fields\n"),
                 kBikeEngine,
                 {{"Bike_C", "BIKE", 0}}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string content;
  // The complete message, including the quoted line where the reader adds one.
  std::string errorText;
};

class SpecReadBadTest : public testing::TestWithParam<BadCase> {};

// Only the message, the flag and the path are compared here. What remains of the types and
// vehicles after a failure is left to FailureKeepsCompletedTypes.
TEST_P(SpecReadBadTest, FailsWithItsMessage) {
  const BadCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder.WriteFile("specs.txt", c.content);
  VehicleSpecData data;
  EXPECT_FALSE(data.ReadFile(path));
  EXPECT_FALSE(data.Loaded());
  EXPECT_EQ(data.ErrorText(), c.errorText);
  EXPECT_EQ(data.FilePath(), path);
}

// The comparison is character by character, so a change to a message in the reader has to be made
// here too. Texts that end in a blank are followed by the line that caused the failure.
const std::string kTypesAtTop = "SECTION TYPES identifer not found at top of file.";
const std::string kToken = "Unexpected token found outside of TYPE spec in TYPES section ";
const std::string kNameLength = "Bad TYPE name length found in TYPE declaration, ";
const std::string kFeatureCount = "Bad field count, data line, inside TYPE definition, ";
const std::string kVehiclesAfter = "SECTION VEHICLES identifer not found after SECTION, TYPES.";
const std::string kVehicleCount = "Bad field count, vehicle definition, found: ";
const std::string kVehicleType = "Unexpected vehicle TYPE found in vehicle spec: ";
// A complete type to put before the faulty lines, for cases that must get past the first type or
// to the end of the section.
const std::string kBikeType = "TYPE , BIKE\nEngine, 0, 1\nTYPE , END\n";
// Control characters in a feature name are reported with this text as well, although it speaks of
// a backslash.
const std::string kBackslash = "Backslash not allowed in feature name, inside TYPE definition, ";
const std::string kNotFraction = "Feature value not a number from 0 to 1, inside TYPE definition, ";

// A type name has exactly four characters, so a stray "TYPE , END" is read as a declaration whose
// name is too short. Inside a definition, each line other than the end line needs three fields,
// and "TYPE , BIKE" fails there by its count of two. A final line break again matters: with it,
// the empty line behind it is judged as content and the message ends with nothing; without it, the
// reader runs out of lines and reports an unexpected end of file. The opening SECTION line must
// match in case and blanks.
INSTANTIATE_TEST_SUITE_P(
    Files, SpecReadBadTest,
    testing::Values(
        BadCase{"EmptyFile", "", kTypesAtTop},
        BadCase{"OnlyComments", "// nothing\n\n// here\n", kTypesAtTop},
        BadCase{"SecondBlankInKeyword", "SECTION  , TYPES\n", kTypesAtTop},
        BadCase{"KeywordInLowerCase", "section , types\n", kTypesAtTop},
        BadCase{"KeywordAloneWithoutBreak", "SECTION , TYPES", kTypesAtTop},
        BadCase{"TokenOutsideType", WithTypes("CAR1 , Engine\n"), kToken + "CAR1 , Engine"},
        BadCase{"ShortTokenOutsideType", WithTypes("TYP\n"), kToken + "TYP"},
        BadCase{"TypesSectionEndMissing",
                WithTypes(kBikeType + "SECTION , VEHICLES\nBike_C , BIKE\nSECTION , END\n"),
                kToken + "SECTION , VEHICLES"},
        BadCase{"TypesSectionEndsWithLineBreak", WithTypes(kBikeType), kToken},
        BadCase{"TypesSectionExhausted", WithTypes("TYPE , BIKE\nEngine, 0, 1\nTYPE , END"),
                "Unexpected end of file in TYPE section."},
        BadCase{"DeclarationWithoutComma", WithTypes("TYPE BIKE\nEngine, 0, 1\nTYPE , END\n"),
                "Cannot find TYPE name in expected TYPE declaration, TYPE BIKE"},
        BadCase{"ThreeCharacterName", WithTypes("TYPE , CAR\nEngine, 0, 1\n"),
                kNameLength + "TYPE , CAR"},
        BadCase{"FiveCharacterName", WithTypes("TYPE , CARS2\nEngine, 0, 1\n"),
                kNameLength + "TYPE , CARS2"},
        BadCase{"TypeEndOutsideDefinition", WithTypes(kBikeType + "TYPE , END\n"),
                kNameLength + "TYPE , END"},
        BadCase{"FeatureWithTwoFields", WithTypes("TYPE , CAR1\nEngine, 0.5\n"),
                kFeatureCount + "Engine, 0.5"},
        BadCase{"UnquotedCommaInFeatureName", WithTypes("TYPE , CAR1\nFuel, tank, 0.0, 0.8\n"),
                kFeatureCount + "Fuel, tank, 0.0, 0.8"},
        BadCase{"TypeEndMissing", WithTypes("TYPE , CAR1\nEngine, 0, 1\nTYPE , BIKE\n"),
                kFeatureCount + "TYPE , BIKE"},
        BadCase{"DefinitionEndsWithLineBreak", WithTypes("TYPE , CAR1\nEngine, 0, 1\n"),
                kFeatureCount},
        BadCase{"DefinitionExhausted", WithTypes("TYPE , CAR1\nEngine, 0, 1"),
                "Unexpected end of file found inside TYPE defintion."},
        BadCase{"BackslashInFeatureName", WithTypes("TYPE , CAR1\n\"Fuel\\tank\", 0, 1\n"),
                "Backslash not allowed in feature name, inside TYPE definition, "
                "\"Fuel\\tank\", 0, 1"},
        // Control characters would land inside the SQL string just as a backslash would.
        BadCase{"LoneCarriageReturnInFeatureName", WithTypes("TYPE , CAR1\n\"Fuel\rtank\", 0, 1\n"),
                kBackslash + "\"Fuel\rtank\", 0, 1"},
        BadCase{"TabInFeatureName", WithTypes("TYPE , CAR1\nFuel\ttank, 0, 1\n"),
                kBackslash + "Fuel\ttank, 0, 1"},
        BadCase{"DeleteInFeatureName", WithTypes("TYPE , CAR1\nFuel\x7Ftank, 0, 1\n"),
                kBackslash + "Fuel\x7Ftank, 0, 1"},
        BadCase{"EscapeInFeatureName", WithTypes("TYPE , CAR1\nFuel\x1Btank, 0, 1\n"),
                kBackslash + "Fuel\x1Btank, 0, 1"},
        // A damage value is a fraction: anything else would reach the SQL as it stands.
        BadCase{"FeatureValueBeyondSingle", WithTypes("TYPE , CAR1\nEngine, 0, 1e39\n"),
                kNotFraction + "Engine, 0, 1e39"},
        BadCase{"FeatureValueBeyondDouble", WithTypes("TYPE , CAR1\nEngine, -1e400, 1\n"),
                kNotFraction + "Engine, -1e400, 1"},
        BadCase{"FeatureValueNegative", WithTypes("TYPE , CAR1\nengine, -0.5, 0.2\n"),
                kNotFraction + "engine, -0.5, 0.2"},
        BadCase{"FeatureValueAboveOne", WithTypes("TYPE , CAR1\nEngine, 0, 1.5\n"),
                kNotFraction + "Engine, 0, 1.5"},
        BadCase{"FeatureValueOfSecondTypeAboveOne",
                WithTypes(kBikeType + "TYPE , CAR1\nEngine, 0, 1\nHull, 2, 0\n"),
                kNotFraction + "Hull, 2, 0"},
        BadCase{"ZeroFeatures", WithTypes("TYPE , CAR1\nTYPE , END\n"),
                "Zero features found in TYPE specification CAR1"},
        BadCase{"VehiclesKeywordMisspelt",
                WithTypes(kBikeType + "SECTION , END\nSECTION , VEHICLE\n"), kVehiclesAfter},
        BadCase{"TypesEndAloneWithoutBreak", WithTypes(kBikeType + "SECTION , END"),
                kVehiclesAfter},
        BadCase{"FileEndsAfterTypes", WithTypes(kBikeType + "SECTION , END\n// done\n"),
                kVehiclesAfter},
        BadCase{"VehicleWithThreeFields", WithVehicles("Bike_C , BIKE , red\n"),
                kVehicleCount + "Bike_C , BIKE , red"},
        BadCase{"VehicleWithOneField", WithVehicles("Bike_C BIKE\n"),
                kVehicleCount + "Bike_C BIKE"},
        BadCase{"VehiclesEndWithLineBreak", WithVehicles("Bike_C , BIKE\n"), kVehicleCount},
        BadCase{"VehicleTypeInLowerCase", WithVehicles("Bike_C , bike\n"),
                kVehicleType + "Bike_C , bike"},
        BadCase{"VehicleTypeUndefined", WithVehicles("Car_A , CAR1\n"),
                kVehicleType + "Car_A , CAR1"},
        BadCase{"VehiclesExhausted", WithVehicles("Bike_C , BIKE"),
                "Unexpected end of file found inside Vehicles section."},
        BadCase{"VehiclesKeywordAloneWithoutBreak",
                WithTypes(kBikeType + "SECTION , END\nSECTION , VEHICLES"),
                "Unexpected end of file found inside Vehicles section."},
        BadCase{"NoVehicles", WithVehicles("SECTION , END\n"), "No vehicles found."}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// A folder gives no lines, so it fails like an empty file, at the missing TYPES section, and its
// path is still recorded.
TEST(SpecReadTest, FolderReadsAsFileWithoutLines) {
  TempFolder folder;
  VehicleSpecData data;
  EXPECT_FALSE(data.ReadFile(folder.Path()));
  EXPECT_EQ(data.ErrorText(), kTypesAtTop);
  EXPECT_EQ(data.FilePath(), folder.Path());
}

// A failed read keeps what it had completed before the bad line, unlike the type distribution,
// which drops everything. Nothing of an earlier read may remain: after the bad file there is only
// BIKE, without the example's CAR1 or its vehicles.
TEST(SpecReadTest, FailureKeepsCompletedTypes) {
  TempFolder folder;
  VehicleSpecData data;
  ASSERT_TRUE(data.ReadFile(folder.WriteFile("good.txt", kExample)));

  // BIKE is complete, then CAR1 closes without a feature and fails. The unfinished type must not
  // be in the list.
  const std::string bad = WithTypes(kBikeType + "TYPE , CAR1\nTYPE , END\n");
  EXPECT_FALSE(data.ReadFile(folder.WriteFile("bad.txt", bad)));
  EXPECT_FALSE(data.Loaded());
  EXPECT_EQ(FeaturesOf(data), kBikeEngine);
  EXPECT_TRUE(data.Vehicles().empty());

  // Here the types are complete and the second vehicle fails because CAR1 is not defined in this
  // file. The first vehicle stays.
  EXPECT_FALSE(data.ReadFile(
      folder.WriteFile("bad_vehicle.txt", WithVehicles("Bike_C , BIKE\nCar_A , CAR1\n"))));
  EXPECT_EQ(FeaturesOf(data), kBikeEngine);
  ASSERT_EQ(data.Vehicles().size(), 1u);
  EXPECT_EQ(data.Vehicles()[0].className, "Bike_C");
  // The rejected vehicle must be missing from the name lookup too, not only from the list.
  EXPECT_EQ(data.FindVehicleIndex("Car_A"), -1);
}

}  // namespace

}  // namespace tavrine
