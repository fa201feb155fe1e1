/*
 * Runs the SELECT command once for each case of a table and checks what it reports and what it
 * leaves behind. A case writes a distribution file and a spec file into the module directory, and
 * a lambda plays the file chooser. RunSelect then fills the distribution, the spec data and the
 * random state that the test hands it. Messages and the completed flag are compared with the
 * table, while the expected paths and seeds follow from whether the distribution was loaded and
 * whether SELECT completed.
 */
#include "commands/select_command.h"

#include "config/run_random.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_test_fixture.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// All three classes are found in kSpecText, so a case that pairs the two texts gets through
// verification. O'Hara_Van carries a single quote through both readers.
const std::string kDistribution =
    DistributionText({{"Car_A", 5}, {"O'Hara_Van", 2}, {"Bike_C", 1}});

struct SelectCase {
  std::string name;
  // What the chooser answers: a file of the module directory, "" for a cancel.
  std::string chosenFile;
  // Written as dynamic_vehicles.sqf whatever chosenFile says, so DistributionMissing fails on the
  // name absent.sqf and not for want of a file.
  std::string distribution;
  std::string spec;
  // False leaves VEHICLE_SPEC_FILE out of the settings; specs.txt is written all the same.
  bool specKeyPresent;
  std::vector<std::string> expectedMessages;
  bool completed;
};

void PrintTo(const SelectCase& c, std::ostream* os) {
  *os << c.name;
}

// The first line counts distribution entries and the last counts vehicles and types of the spec,
// so the list fits just a distribution of three entries.
const std::vector<std::string> kSpecLoaded = {
    "Success reading 3 vehicle data lines in type distribution file.",
    " ",
    "Completed loading vehicle specification file.",
    "Success reading 3 vehicles of 3 types.",
};

std::vector<std::string> SpecLoadedThen(std::vector<std::string> lines) {
  std::vector<std::string> all = kSpecLoaded;
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// The cases stop SELECT at successive steps: the chooser, the distribution, the spec, the
// verification, and then a full run. Verification ends at the first class it cannot find: with
// Van_X and Van_Y both absent, only Van_X is reported. Names must match exactly, so "bike_C" and
// "Car_A " with its trailing blank are not found.
std::vector<SelectCase> SelectCases() {
  const std::string sqf = "dynamic_vehicles.sqf";
  return {
      {"Cancel",
       "",
       kDistribution,
       kSpecText,
       true,
       {"Abort reading dynamic vehicle type distribution file."},
       false},
      {"DistributionMissing",
       "absent.sqf",
       kDistribution,
       kSpecText,
       true,
       {"Error reading dynamic vehicle type distribution file.",
        " Reader reports: Specified file does not exist."},
       false},
      {"DistributionWithoutEntries",
       sqf,
       "dynamic_vehicles = [\r\n];\r\n",
       kSpecText,
       true,
       {"Error reading dynamic vehicle type distribution file.",
        " Reader reports: Error reading file -- no valid vehicle specs found."},
       false},
      {"SpecError",
       sqf,
       kDistribution,
       "SECTION ,  TYPES\r\n",
       true,
       {"Success reading 3 vehicle data lines in type distribution file.",
        "Error reading vehicle spec file.",
        " Spec Reader reports: SECTION TYPES identifer not found at top of file."},
       false},
      // Without the key the spec path is the module directory itself, which is no file.
      {"SpecKeyMissing",
       sqf,
       kDistribution,
       kSpecText,
       false,
       {"Success reading 3 vehicle data lines in type distribution file.",
        "Error reading vehicle spec file.",
        " Spec Reader reports: SECTION TYPES identifer not found at top of file."},
       false},
      {"TwoClassesMissing",
       sqf,
       "x\r\n[\"Car_A\",5],\r\n[\"Van_X\",1],\r\n[\"Van_Y\",1],\r\n];\r\n",
       kSpecText,
       true,
       {"Success reading 3 vehicle data lines in type distribution file.", " ",
        "Completed loading vehicle specification file.", "Success reading 3 vehicles of 3 types.",
        "  Verification error -- cannot find Van_X in vehicle spec data.",
        "Data verifcation error -- aborting."},
       false},
      {"LetterCaseDiffers",
       sqf,
       "x\r\n[\"Car_A\",5],\r\n[\"bike_C\",1]\r\n];\r\n",
       kSpecText,
       true,
       {"Success reading 2 vehicle data lines in type distribution file.", " ",
        "Completed loading vehicle specification file.", "Success reading 3 vehicles of 3 types.",
        "  Verification error -- cannot find bike_C in vehicle spec data.",
        "Data verifcation error -- aborting."},
       false},
      {"TrailingBlank",
       sqf,
       "x\r\n[\"Car_A \",5]\r\n];\r\n",
       kSpecText,
       true,
       {"Success reading 1 vehicle data lines in type distribution file.", " ",
        "Completed loading vehicle specification file.", "Success reading 3 vehicles of 3 types.",
        "  Verification error -- cannot find Car_A  in vehicle spec data.",
        "Data verifcation error -- aborting."},
       false},
      {"Completes", sqf, kDistribution, kSpecText, true,
       SpecLoadedThen({" ", "Completed verifying each distribution vehicle in spec data."}), true},
  };
}

class SelectCommandTest : public CommandTest, public ::testing::WithParamInterface<SelectCase> {
 protected:
  void SetUp() override { CommandTest::SetUp(); }
  void TearDown() override { CommandTest::TearDown(); }
};

TEST_P(SelectCommandTest, ReportsEachStep) {
  const SelectCase& c = GetParam();
  Settings settings;
  if (c.specKeyPresent) settings.emplace_back("VEHICLE_SPEC_FILE", "specs.txt");
  LoadSettings(settings);
  Write("dynamic_vehicles.sqf", c.distribution);
  Write("specs.txt", c.spec);

  std::vector<std::pair<std::string, std::string>> requests;
  // Directory and name are joined without a separator, so moduleDirectory_ has to end in one. A
  // cancel must stay empty, as the directory in front would turn it into a path.
  const std::string answer = c.chosenFile.empty() ? "" : moduleDirectory_ + c.chosenFile;
  const FileChooser chooser = [&](const std::string& extension, const std::string& startPath) {
    requests.emplace_back(extension, startPath);
    return answer;
  };
  TypeDistribution distribution;
  VehicleSpecData specData;
  RunRandom random;
  const SelectResult result =
      RunSelect(Context(), chooser, distribution, specData, random, clock_.Source());

  EXPECT_EQ(messages_, c.expectedMessages);
  // An ASSERT, because the lines below index requests[0].
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, "sqf");
  EXPECT_EQ(requests[0].second, "");
  EXPECT_EQ(result.completed, c.completed);

  // The path box shows the chosen file once it was read; the spec path is formed right after.
  const bool distributionRead = distribution.loaded;
  // SpecError shows how this differs from completed: it ends uncompleted, yet both paths are set
  // because the distribution had been read.
  EXPECT_EQ(result.chosenPath, distributionRead ? std::optional(answer) : std::nullopt);
  const std::string specPath = moduleDirectory_ + (c.specKeyPresent ? "specs.txt" : "");
  EXPECT_EQ(result.specFilePath, distributionRead ? std::optional(specPath) : std::nullopt);

  // The spec file's read, whatever its outcome, takes a new seed from the clock; only a completed
  // SELECT hands it on as the command state.
  const int32_t clockSeed = SeedFromLocalTime(PinnedLocalTime());
  // In SpecError the seed is clockSeed while the command state stays 0; in Cancel both stay 0.
  EXPECT_EQ(random.Seed(), distributionRead ? clockSeed : 0);
  EXPECT_EQ(random.CommandState(), c.completed ? clockSeed : 0);
  if (c.completed) {
    EXPECT_EQ(distribution.entryCount, 3);
    EXPECT_EQ(specData.Vehicles().size(), 3u);
  }
}

// The case names become part of the test names, so they must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, SelectCommandTest, ::testing::ValuesIn(SelectCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace tavrine
