/*
 * Checks what ParseCommandLine makes of the arguments: options with their fields set, or an exit
 * status with the text that explains it. The tests go through Parse, which stands in for the
 * program's start and catches both output streams, and most lines are built on the required
 * options from WithRequired. The files named here are not created, so parsing must do without
 * them.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/map_picture.h"

namespace tavrine {

namespace {

// What one command line gave. The result holds options when the run may go on; otherwise its
// exitStatus tells how the program ends. The texts are what went to the two streams.
struct Parsed {
  ParsedCommandLine result;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<std::string> arguments) {
  // A command line starts with the program's name, so the arguments that a test gives begin at
  // index 1.
  arguments.insert(arguments.begin(), "tavrine-cli");
  std::vector<const char*> argv;
  // The pointers lead into the strings of `arguments`, so that vector must not change from here
  // on: the name has to be inserted before this loop, not after it.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::ostringstream out;
  std::ostringstream err;
  ParsedCommandLine result = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  return {std::move(result), out.str(), err.str()};
}

// The shortest command line that is accepted; leaving out either option is a usage error.
const std::vector<std::string> kRequired = {"--distribution", "d.sqf", "--count", "3"};

// The required options go first and `more` after them, so a test that gives --count again, as the
// usage errors do with 0, has its value read second.
std::vector<std::string> WithRequired(std::vector<std::string> more) {
  more.insert(more.begin(), kRequired.begin(), kRequired.end());
  return more;
}

TEST(CliOptionsTest, EveryOptionReachesItsField) {
  // The numbers differ within and between the map, the fuel range and the damage range, so that a
  // value in the wrong field shows. Some test a limit or a form: 2147483647 is the largest object
  // ID, -5 must be read as a value and not as an option, and "-" is a valid output.
  std::vector<std::string> arguments = WithRequired({"--settings",
                                                     "s/Tavrine.defaults",
                                                     "--map",
                                                     "1,2,3,4",
                                                     "--fuel",
                                                     "full",
                                                     "--fuel-range",
                                                     "1:2",
                                                     "--damage",
                                                     "none",
                                                     "--damage-range",
                                                     "3:4",
                                                     "--start-id",
                                                     "2147483647",
                                                     "--uid-digits",
                                                     "6",
                                                     "--output",
                                                     "-",
                                                     "--seed",
                                                     "-5",
                                                     "--time",
                                                     "2014-08-26 09:05:03",
                                                     "--rows-per-statement",
                                                     "500",
                                                     "--verbose"});
  // A build without the picture renderer refuses --picture (see the headless run tests).
  if (MapPictureAvailable()) arguments.insert(arguments.end(), {"--picture", "map.SVG"});
  const Parsed parsed = Parse(arguments);
  // Stops the test here with the parser's own message, as the next line reads the options without
  // a check.
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  const CliOptions& options = *parsed.result.options;
  EXPECT_EQ(options.settingsFile, "s/Tavrine.defaults");
  EXPECT_EQ(options.distributionFile, "d.sqf");
  EXPECT_EQ(options.vehicleCount, 3);
  ASSERT_TRUE(options.map);
  // The last of the four map numbers, so the ones before it were read as well.
  EXPECT_EQ(options.map->yMax, 4.0f);
  EXPECT_EQ(options.fuelMode, FuelMode::kFull);
  EXPECT_EQ(options.fuelRange->maximum, 2);
  EXPECT_EQ(options.damageMode, DamageMode::kNone);
  EXPECT_EQ(options.damageRange->minimum, 3);
  EXPECT_EQ(options.startingObjectId, 2147483647);
  EXPECT_EQ(options.objectUidDigits, 6);
  EXPECT_EQ(options.output, "-");
  EXPECT_EQ(options.seed, -5);
  // The seconds end the time text, 09:05:03, so a 3 here shows that it was read to its end.
  EXPECT_EQ(options.time->tm_sec, 3);
  // The extension in capitals is accepted and the name is kept as typed.
  EXPECT_EQ(options.picture,
            MapPictureAvailable() ? std::optional<std::string>("map.SVG") : std::nullopt);
  EXPECT_EQ(options.rowsPerStatement, 500);
  EXPECT_EQ(options.verbosity, Verbosity::kVerbose);
  // A line that is accepted writes nothing to the error stream.
  EXPECT_EQ(parsed.err, "");
}

TEST(CliOptionsTest, PlacementOptionsReachTheirFields) {
  const Parsed parsed = Parse(WithRequired({"--mask", "m.png", "--water-types", "BOAT, RAFT",
                                            "--min-spacing", "7.5", "--map-image", "i.png"}));
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  const CliOptions& options = *parsed.result.options;
  EXPECT_EQ(options.mask, "m.png");
  // The space after the comma in "BOAT, RAFT" belongs to neither type.
  EXPECT_EQ(options.waterTypes, (std::vector<std::string>{"BOAT", "RAFT"}));
  EXPECT_EQ(options.minSpacing, 7.5f);
  EXPECT_EQ(options.mapImage, "i.png");
  // An empty list and a spacing of 0 are values that were given: the fields must be set, to no
  // types and to 0, and not left open as if the options were missing.
  const Parsed none = Parse(WithRequired({"--water-types", "", "--min-spacing", "0"}));
  ASSERT_TRUE(none.result.options) << none.err;
  EXPECT_EQ(none.result.options->waterTypes, std::vector<std::string>{});
  EXPECT_EQ(none.result.options->minSpacing, 0.0f);
}

TEST(CliOptionsTest, ZoneLimitAndSpotOptionsReachTheirFields) {
  // A zone has five parts between commas: name, colour, land or water, reserved or shared, and
  // types with spaces between them. Spaces around the commas do not count. Giving --zone or
  // --world again adds to the list.
  const Parsed parsed = Parse(WithRequired(
      {"--zone", "airfield , #C0C0C0 , land , reserved , HELI PLNE", "--zone",
       "harbour,#00C8FF,water,shared,", "--type-limits", "HELI=4,PLNE=2", "--counts", "limits",
       "--spots", "pads.txt", "--world", "world.sql", "--world", "earlier/more.sql"}));
  ASSERT_TRUE(parsed.result.options) << parsed.err;
  const CliOptions& options = *parsed.result.options;
  ASSERT_TRUE(options.zones);
  // Checked with ASSERT, as the lines below read both zones by index.
  ASSERT_EQ(options.zones->size(), 2u);
  EXPECT_EQ((*options.zones)[0].name, "airfield");
  EXPECT_EQ((*options.zones)[0].types, (std::vector<std::string>{"HELI", "PLNE"}));
  // The harbour's text ends in a comma: the part for the types is there but empty, which is
  // allowed. Leaving out that comma is a usage error.
  EXPECT_TRUE((*options.zones)[1].types.empty());
  ASSERT_TRUE(options.typeLimits);
  EXPECT_EQ(options.typeLimits->size(), 2u);
  EXPECT_EQ(options.counts, CountsRule::kLimits);
  EXPECT_EQ(options.spotsFile, "pads.txt");
  // Both files, in the order in which they were given.
  EXPECT_EQ(options.worldFiles, (std::vector<std::string>{"world.sql", "earlier/more.sql"}));
  const Parsed topUp = Parse(WithRequired({"--counts", "top-up"}));
  ASSERT_TRUE(topUp.result.options) << topUp.err;
  EXPECT_EQ(topUp.result.options->counts, CountsRule::kTopUp);

  std::vector<std::string> many = WithRequired({});
  // Runs up to and including kMostZones, which makes one zone too many: z0 to z64, 65 in all. Each
  // is well formed, so that only their number can be refused.
  for (int i = 0; i <= kMostZones; ++i) {
    many.insert(many.end(), {"--zone", "z" + std::to_string(i) + ",#000001,land,shared,"});
  }
  const Parsed tooMany = Parse(many);
  EXPECT_EQ(tooMany.result.exitStatus, kExitUsage);
  EXPECT_NE(tooMany.err.find("--zone: at most 64 zones, got 65"), std::string::npos) << tooMany.err;
}

TEST(CliOptionsTest, LeftOutValuesStayOpenForTheForm) {
  const Parsed parsed = Parse(kRequired);
  ASSERT_TRUE(parsed.result.options);
  const CliOptions& options = *parsed.result.options;
  // One field that is set makes the whole condition true and fails the test. The fields are left
  // open, not filled with defaults, because the value may depend on more than the command line:
  // the help has the first object ID follow the world's highest.
  EXPECT_FALSE(options.settingsFile || options.map || options.fuelMode || options.fuelRange ||
               options.damageMode || options.damageRange || options.objectUidDigits ||
               options.output || options.seed || options.time || options.rowsPerStatement ||
               options.startingObjectId || options.worldFiles || options.counts);
  // Verbosity is no optional field: it has its normal value from the start.
  EXPECT_EQ(options.verbosity, Verbosity::kNormal);
}

TEST(CliOptionsTest, HelpAndVersionEndTheRunWithZero) {
  // Given without --distribution and --count, so these flags must be answered before the required
  // options are asked for.
  for (const char* flag : {"--help", "--version"}) {
    const Parsed parsed = Parse({flag});
    EXPECT_FALSE(parsed.result.options) << flag;
    EXPECT_EQ(parsed.result.exitStatus, kExitWritten) << flag;
    // The text was asked for, so it goes to standard output and the error stream stays empty.
    EXPECT_NE(parsed.out.find("tavrine-cli"), std::string::npos) << flag;
    EXPECT_EQ(parsed.err, "") << flag;
  }
}

// The limits in the help are those that the options hold values to.
TEST(CliOptionsTest, HelpNamesTheLimits) {
  const Parsed parsed = Parse({"--help"});
  // Each text holds a limit or a default as the help prints it, so a changed constant shows up
  // here.
  for (const char* limit : {"Vehicles to generate (at least 1)",
                            "First object ID (default: one past the world's highest, else 1)",
                            "map of the vehicles (1200 x 900)"}) {
    EXPECT_NE(parsed.out.find(limit), std::string::npos) << limit << "\n" << parsed.out;
  }
  // 0 is one below the smallest ID. The message names both ends of the range, while the one for
  // --count below names only the lower.
  const Parsed startId = Parse(WithRequired({"--start-id", "0"}));
  EXPECT_NE(startId.err.find("expected a whole number from 1 to 2147483647, got '0'"),
            std::string::npos)
      << startId.err;
  const Parsed count = Parse({"--distribution", "d.sqf", "--count", "0"});
  EXPECT_NE(count.err.find("expected a whole number of at least 1, got '0'"), std::string::npos)
      << count.err;
}

// Each usage error: status 2, one line naming the option, one line pointing to --help.
TEST(CliOptionsTest, UsageErrorsNameTheOptionAndPointToHelp) {
  // A command line that must be refused, and the option or word that the message has to name.
  struct Case {
    std::vector<std::string> arguments;
    const char* named;
  };
  // Many cases sit just past a limit: 4294967296 is 2 to the 32nd, too large for a 32-bit seed,
  // and 2147483648 is one more than the largest 32-bit signed number. "FULL" and "LIMITS" show
  // that capitals matter for these words. The first --zone case has four parts instead of five; in
  // the pair of zones the first is good and the second lacks the # of its colour, so one good zone
  // does not save the line.
  const Case cases[] = {
      {{"--count", "3"}, "--distribution"},
      {{"--distribution", "d.sqf"}, "--count"},
      {WithRequired({"--count", "0"}), "--count"},
      {{"--distribution", "d.sqf", "--count", "-1"}, "--count"},
      {{"--distribution", "", "--count", "1"}, "--distribution"},
      {WithRequired({"--map", "1,2,3"}), "--map"},
      // Forty characters: one more than a map box reads.
      {WithRequired({"--map", "1.00000000000000000000000000000000000001,2,3,4"}), "--map"},
      {WithRequired({"--fuel", "FULL"}), "--fuel"},
      {WithRequired({"--damage", "full"}), "--damage"},
      {WithRequired({"--fuel-range", "1-2"}), "--fuel-range"},
      {WithRequired({"--start-id", "0"}), "--start-id"},
      {WithRequired({"--uid-digits", "x"}), "--uid-digits"},
      {WithRequired({"--output", ""}), "--output"},
      {WithRequired({"--seed", "4294967296"}), "--seed"},
      {WithRequired({"--time", "2014-08-26"}), "--time"},
      {WithRequired({"--quiet", "--verbose"}), "--quiet"},
      {WithRequired({"--picture", "map.jpg"}), "--picture"},
      {WithRequired({"--picture", ""}), "--picture"},
      {WithRequired({"--rows-per-statement", "0"}), "--rows-per-statement"},
      {WithRequired({"--rows-per-statement", "-1000"}), "--rows-per-statement"},
      {WithRequired({"--rows-per-statement", "1e3"}), "--rows-per-statement"},
      {WithRequired({"--rows-per-statement", "2147483648"}), "--rows-per-statement"},
      {WithRequired({"stray"}), "stray"},
      {WithRequired({"--mask", ""}), "--mask"},
      {WithRequired({"--map-image", ""}), "--map-image"},
      {WithRequired({"--min-spacing", "-1"}), "--min-spacing"},
      {WithRequired({"--min-spacing", "8m"}), "--min-spacing"},
      {WithRequired({"--min-spacing", "inf"}), "--min-spacing"},
      {WithRequired({"--water-types", "BOAT,SHIPS"}), "--water-types"},
      {WithRequired({"--water-types", "BOAT,"}), "--water-types"},
      {WithRequired({"--zone", "airfield, #C0C0C0, land, shared"}), "--zone"},
      {WithRequired({"--zone", "airfield, #C0C0C0, sand, shared, HELI"}), "--zone"},
      {WithRequired({"--zone", "a, #000001, land, shared,", "--zone", "b, 000002, land, shared,"}),
       "--zone"},
      {WithRequired({"--type-limits", "HELI=-1"}), "--type-limits"},
      {WithRequired({"--type-limits", "HELI=4,HELI=2"}), "--type-limits"},
      {WithRequired({"--counts", "LIMITS"}), "--counts"},
      {WithRequired({"--counts", "quotas"}), "--counts"},
      {WithRequired({"--spots", ""}), "--spots"},
  };
  for (const Case& c : cases) {
    const Parsed parsed = Parse(c.arguments);
    EXPECT_FALSE(parsed.result.options) << c.named;
    EXPECT_EQ(parsed.result.exitStatus, kExitUsage) << c.named;
    // The error text has to begin with the program's name; rfind from position 0 looks nowhere
    // else.
    EXPECT_EQ(parsed.err.rfind("tavrine-cli: ", 0), 0u) << parsed.err;
    EXPECT_NE(parsed.err.find(c.named), std::string::npos) << parsed.err;
    // The line break in front makes sure that the hint stands on a line of its own, after the line
    // that names the option.
    EXPECT_NE(parsed.err.find("\nRun with --help for more information.\n"), std::string::npos)
        << parsed.err;
    EXPECT_EQ(parsed.out, "") << c.named;
  }
}

}  // namespace

}  // namespace tavrine
