/*
 * Pins how placement settings are read from text, first value by value and then through a loaded
 * configuration. ReadZone, ReadTypeLimits and ReadCountsRule take literal strings, and a refusal
 * shows as an empty result instead of a partly filled one. The PlacementSettingsTest cases store
 * such strings under their keys and run ReadRunSettings, then look at settings.placement or at the
 * lines gathered in messages_. LoadSettings has to come first in those cases, because it supplies
 * the config_ that ReadRunSettings reads.
 */
#include "commands/placement_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/form_rules.h"
#include "tests/commands/command_test_fixture.h"

namespace tavrine {

namespace {

TEST(ReadZoneTest, ReadsEveryFieldWithBlanksAroundTheCommas) {
  // Hex digits count in either case, and the two blanks between HELI and PLNE part them without
  // giving an empty TYPE.
  const std::optional<ZoneSetting> zone =
      ReadZone("  airfield ,#C0c0A0,land , reserved,HELI  PLNE ");
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->name, "airfield");
  EXPECT_EQ(zone->colour, (MaskColour{0xC0, 0xC0, 0xA0}));
  EXPECT_EQ(zone->ground, Ground::kLand);
  EXPECT_TRUE(zone->reserved);
  EXPECT_EQ(zone->types, (std::vector<std::string>{"HELI", "PLNE"}));

  // The comma after shared has to stay even when no TYPE follows: the last field is then present
  // but empty and gives an empty list. The same form without that comma is among the refused texts
  // below.
  const std::optional<ZoneSetting> harbour = ReadZone("harbour, #00C8FF, water, shared,");
  ASSERT_TRUE(harbour);
  EXPECT_EQ(harbour->ground, Ground::kWater);
  EXPECT_FALSE(harbour->reserved);
  EXPECT_TRUE(harbour->types.empty());
}

// The keywords are matched by case, so Land fails where land passes. TYPEs are parted by blanks,
// so the comma in "HELI, PLNE" starts a sixth field and the whole text is refused.
TEST(ReadZoneTest, RefusesWhatIsNotAZone) {
  for (const char* text :
       {"", "airfield", ", #C0C0C0, land, shared, HELI", "airfield, C0C0C0, land, shared, HELI",
        "airfield, #C0C0C, land, shared,", "airfield, #C0C0CG, land, shared,",
        "airfield, #C0C0C0, sand, shared,", "airfield, #C0C0C0, Land, shared,",
        "airfield, #C0C0C0, land, open,", "airfield, #C0C0C0, land, shared, HELICOPTER",
        "airfield, #C0C0C0, land, shared, HELI, PLNE", "airfield, #C0C0C0, land, shared"}) {
    EXPECT_FALSE(ReadZone(text)) << text;
  }
}

TEST(ReadTypeLimitsTest, ReadsEachTypeOnceWithItsMost) {
  const auto limits = ReadTypeLimits(" HELI = 4,PLNE=0 ");
  ASSERT_TRUE(limits);
  ASSERT_EQ(limits->size(), 2u);
  EXPECT_EQ((*limits)[0].type, "HELI");
  EXPECT_EQ((*limits)[0].most, 4);
  EXPECT_EQ((*limits)[1].type, "PLNE");
  EXPECT_EQ((*limits)[1].most, 0);
  // Blank text means no limits and is not a refusal; the result is dereferenced unchecked here,
  // which relies on that.
  EXPECT_TRUE(ReadTypeLimits("  ")->empty());
  // One bad entry refuses the whole list. A comma at the end leaves an empty entry, a repeated
  // TYPE is refused even with another number, and 2147483648 is one more than a signed 32-bit
  // integer holds.
  for (const char* text : {"HELI", "HELI=", "HELI=-1", "HELI=4x", "HELI=4,", "HEL=4",
                           "HELI=4,HELI=5", "HELI=2147483648", "HELI=4;PLNE=2"}) {
    EXPECT_FALSE(ReadTypeLimits(text)) << text;
  }
}

TEST(ReadCountsTest, WeightsLimitsOrTopUpInTheCaseOfTheirPlace) {
  constexpr Spelling kSettings = Spelling::kSettings;
  constexpr Spelling kCommandLine = Spelling::kCommandLine;
  EXPECT_EQ(ReadCountsRule("LIMITS", kSettings), CountsRule::kLimits);
  EXPECT_EQ(ReadCountsRule(" WEIGHTS ", kSettings), CountsRule::kWeights);
  EXPECT_EQ(ReadCountsRule("TOP_UP", kSettings), CountsRule::kTopUp);
  EXPECT_EQ(ReadCountsRule("limits", kCommandLine), CountsRule::kLimits);
  EXPECT_EQ(ReadCountsRule("top-up", kCommandLine), CountsRule::kTopUp);
  // Each place refuses the other's spelling: TOP_UP belongs to the settings and top-up to the
  // command line.
  EXPECT_EQ(ReadCountsRule("LIMITS", kCommandLine), std::nullopt);
  EXPECT_EQ(ReadCountsRule("limits", kSettings), std::nullopt);
  EXPECT_EQ(ReadCountsRule("top-up", kSettings), std::nullopt);
  EXPECT_EQ(ReadCountsRule("TOP_UP", kCommandLine), std::nullopt);
  EXPECT_EQ(ReadCountsRule("QUOTAS", kSettings), std::nullopt);
}

class PlacementSettingsTest : public CommandTest {};

TEST_F(PlacementSettingsTest, NewKeysReadIntoThePlacementSettings) {
  LoadSettings(With(With(With(With(With(With(ValidSettings(), "MAP_ZONES", "2"), "MAP_ZONE_1",
                                        "airfield, #C0C0C0, land, reserved, HELI PLNE"),
                                   "MAP_ZONE_2", "harbour, #00C8FF, water, shared, BOAT"),
                              "TYPE_LIMITS", "HELI=4"),
                         "DISTRIBUTION_COUNTS", "LIMITS"),
                    "SPAWN_SPOTS_FILE", "spots.txt"));
  RunSettings settings;
  ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_)) << ::testing::PrintToString(messages_);
  const PlacementSettings& placement = settings.placement;
  // This must stop the test on a wrong size, since zones[1] below would read past the end of a
  // shorter list.
  ASSERT_EQ(placement.zones.size(), 2u);
  EXPECT_EQ(placement.zones[1].name, "harbour");
  ASSERT_EQ(placement.typeLimits.size(), 1u);
  EXPECT_TRUE(placement.countsAreLimits);
  EXPECT_EQ(placement.spotsFile, "spots.txt");
  EXPECT_TRUE(placement.worldFiles.empty());
  EXPECT_TRUE(placement.PlacesByRule());
}

TEST_F(PlacementSettingsTest, WorldFilesAndTopUpReadIntoThePlacementSettings) {
  LoadSettings(
      With(With(With(With(ValidSettings(), "WORLD_FILES", "2"), "WORLD_FILE_1", "world.sql"),
                "WORLD_FILE_2", "earlier runs/more.sql"),
           "DISTRIBUTION_COUNTS", "TOP_UP"));
  RunSettings settings;
  ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_)) << ::testing::PrintToString(messages_);
  // A copy, because PlaceSettingsFilesIn changes the paths in place.
  PlacementSettings placement = settings.placement;
  // TOP_UP sets both flags, so countsAreLimits alone does not tell it from LIMITS.
  EXPECT_TRUE(placement.countsAreLimits);
  EXPECT_TRUE(placement.countsTopUp);
  EXPECT_TRUE(placement.PlacesByRule());
  PlaceSettingsFilesIn(placement, "/beside/");
  EXPECT_EQ(placement.worldFiles,
            (std::vector<std::string>{"/beside/world.sql", "/beside/earlier runs/more.sql"}));
}

// Switched off, as the sample settings hold them, they leave the build uniform.
TEST_F(PlacementSettingsTest, SwitchedOffKeysLeaveTheBuildUniform) {
  // "(blank)" has to be taken as an empty value: as plain text it has no = and TYPE_LIMITS would
  // be refused.
  LoadSettings(With(With(With(With(ValidSettings(), "MAP_ZONES", "0"), "TYPE_LIMITS", "(blank)"),
                         "DISTRIBUTION_COUNTS", "WEIGHTS"),
                    "SPAWN_SPOTS_FILE", "(blank)"));
  RunSettings settings;
  ASSERT_TRUE(ReadRunSettings(*config_, settings, sink_)) << ::testing::PrintToString(messages_);
  EXPECT_FALSE(settings.placement.PlacesByRule());
}

TEST_F(PlacementSettingsTest, KeysThatDoNotReadAreRefusedByName) {
  struct Case {
    Settings settings;
    std::string line;
  };
  const Settings valid = ValidSettings();
  // The counts 65 and -1 lie just outside 0 to 64. With MAP_ZONES at 2 and only MAP_ZONE_1 added,
  // the message names MAP_ZONE_2, the first key that gives no zone.
  const Case cases[] = {
      {With(valid, "MAP_ZONES", "65"),
       "Error reading configuration data: MAP_ZONES is not a whole number from 0 to 64."},
      {With(valid, "MAP_ZONES", "two"),
       "Error reading configuration data: MAP_ZONES is not a whole number from 0 to 64."},
      {With(With(valid, "MAP_ZONES", "2"), "MAP_ZONE_1", "a, #000001, land, shared,"),
       "Error reading configuration data: MAP_ZONE_2 is not a zone: <name> , <#RRGGBB> , "
       "<land|water> , <shared|reserved> , <TYPE> <TYPE> ..."},
      {With(valid, "TYPE_LIMITS", "HELI:4"),
       "Error reading configuration data: TYPE_LIMITS is not a list of <TYPE>=<most> joined by "
       "commas, each TYPE once."},
      {With(valid, "DISTRIBUTION_COUNTS", "limits"),
       "Error reading configuration data: DISTRIBUTION_COUNTS is none of WEIGHTS, LIMITS and "
       "TOP_UP."},
      {With(valid, "WORLD_FILES", "65"),
       "Error reading configuration data: WORLD_FILES is not a whole number from 0 to 64."},
      {With(valid, "WORLD_FILES", "-1"),
       "Error reading configuration data: WORLD_FILES is not a whole number from 0 to 64."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The fixture's messages_ outlives a pass of the loop; uncleared, the second case would
    // compare four lines with its two.
    messages_.clear();
    LoadSettings(c.settings);
    RunSettings settings;
    EXPECT_FALSE(ReadRunSettings(*config_, settings, sink_));
    EXPECT_EQ(messages_,
              (std::vector<std::string>{c.line, "Error reading configuration data: cannot run."}));
  }
}

}  // namespace

}  // namespace tavrine
