/*
 * Writes small spot files into a temporary folder, reads them against the sample vehicle specs and
 * fixed map bounds, and checks the parsed spots or the exact error text. The spec data must be
 * loaded first, because TYPE names are turned into indices through it. A null mask leaves the
 * ground out of the check; one test passes a real mask. A refused file yields no list at all,
 * whereas an empty file yields an empty list.
 */
#include "placement/spawn_spots.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "png_fixture.h"
#include "tests/support/temp_folder.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// The edges belong to the map: the first test puts spots at -100, 0 and at 100, 50 and expects
// both to be kept.
constexpr MapRange kBounds{-100.0f, 100.0f, 0.0f, 50.0f};

class SpawnSpotsTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test looks up TYPEs in specs that
  // failed to load.
  void SetUp() override { ASSERT_TRUE(specData_.ReadFile(SampleDataPath("VehicleSpecs.txt"))); }

  TempFolder folder_;
  VehicleSpecData specData_;
};

TEST_F(SpawnSpotsTest, ReadsPositionsDirectionsAndTypesInFileOrder) {
  // One file gathers the forms that must be accepted: a byte order mark before a comment, CRLF
  // endings, an empty line, blanks around fields, an empty direction, a repeated TYPE and a last
  // line without an ending.
  const std::string path = folder_.WriteFile("spots.txt",
                                             "\xEF\xBB\xBF// pads\r\n"
                                             "-100, 0, 359, HELI\r\n"
                                             "\r\n"
                                             "  12.5 ,49.25,  , PLNE   HELI PLNE \r\n"
                                             "100,50,0,BOAT");
  Message error;
  const auto spots = ReadSpawnSpots(path, specData_, kBounds, nullptr, error);
  ASSERT_TRUE(spots) << error.text;
  ASSERT_EQ(spots->size(), 3u);
  const int32_t heli = specData_.FindTypeIndex("HELI"), plane = specData_.FindTypeIndex("PLNE");
  EXPECT_EQ((*spots)[0].x, -100.0f);
  EXPECT_EQ((*spots)[0].direction, 359);
  EXPECT_EQ((*spots)[0].types, std::vector<int32_t>{heli});
  EXPECT_EQ((*spots)[1].x, 12.5f);
  EXPECT_EQ((*spots)[1].y, 49.25f);
  // An empty direction reads as -1, which keeps it apart from the real direction 0 of the last
  // spot.
  EXPECT_EQ((*spots)[1].direction, -1);
  EXPECT_EQ((*spots)[1].types, (std::vector<int32_t>{plane, heli}));  // each TYPE once
  EXPECT_EQ((*spots)[2].direction, 0);
}

// Each line that cannot be used names the file, its line number (comments and empty lines
// counted) and what is wrong.
TEST_F(SpawnSpotsTest, LineThatCannotBeUsedIsNamedWithItsNumber) {
  struct Case {
    const char* line;
    std::string reason;
  };
  // Each line breaks one rule, and the reason is given without its closing full stop. The
  // direction cases 360 and -1 lie just outside the accepted 0 to 359, and "heli" shows that case
  // counts in TYPE names.
  const Case cases[] = {
      {"10, 10, 0", "expected <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]"},
      {"10, 10, 0, HELI, PLNE", "expected <x> , <y> , <direction or empty> , <TYPE> [<TYPE> ...]"},
      {"ten, 10, 0, HELI", "\"ten\" is not a number"},
      {"10, 10m, 0, HELI", "\"10m\" is not a number"},
      {"10, nan, 0, HELI", "\"nan\" is not a number"},
      {"10, , 0, HELI", "\"\" is not a number"},
      {"100.5, 10, 0, HELI", "the spot 100.5, 10 lies outside the map bounds"},
      {"0, -1, 0, HELI", "the spot 0, -1 lies outside the map bounds"},
      {"10, 10, 360, HELI", "\"360\" is not a whole number from 0 to 359"},
      {"10, 10, -1, HELI", "\"-1\" is not a whole number from 0 to 359"},
      {"10, 10, 9.5, HELI", "\"9.5\" is not a whole number from 0 to 359"},
      {"10, 10, 0, HELX", "\"HELX\" is no TYPE of the vehicle spec file"},
      {"10, 10, 0, heli", "\"heli\" is no TYPE of the vehicle spec file"},
      {"10, 10, 0,  ", "no TYPE is named"},
  };
  for (const Case& c : cases) {
    // A comment, an empty line and a good spot come first, so the tested line is number 4. A
    // reader that skipped the first two in its count would report 2.
    const std::string path =
        folder_.WriteFile("spots.txt", std::string("// pads\n\n5, 5, , HELI\n") + c.line + "\n");
    Message error;
    EXPECT_FALSE(ReadSpawnSpots(path, specData_, kBounds, nullptr, error)) << c.line;
    EXPECT_EQ(error.text, "Cannot read spawn spots file " + path + " line 4: " + c.reason + ".");
  }
}

TEST_F(SpawnSpotsTest, SpotOnNowhereIsRefusedWithAMask) {
  const GroundMask mask(MaskImage(2, 1, {Ground::kLand, Ground::kNowhere}), kBounds);
  const std::string path = folder_.WriteFile("spots.txt", "-50, 10, , HELI\n50, 10, , HELI\n");
  Message error;
  EXPECT_FALSE(ReadSpawnSpots(path, specData_, kBounds, &mask, error));
  EXPECT_EQ(error.text, "Cannot read spawn spots file " + path +
                            " line 2: the spot 50, 10 lies on nowhere in the ground mask.");
}

TEST_F(SpawnSpotsTest, FileThatCannotBeReadOrIsHugeIsRefused) {
  // The same message serves every call below, so each refusal must replace the earlier text, not
  // add to it.
  Message error;
  EXPECT_FALSE(ReadSpawnSpots(folder_.PathOf("absent.txt"), specData_, kBounds, nullptr, error));
  EXPECT_EQ(error.text, "Cannot read spawn spots file " + folder_.PathOf("absent.txt") +
                            ": no such file or it cannot be opened.");
  // A folder given as the file is refused with the same words as a missing file.
  EXPECT_FALSE(ReadSpawnSpots(folder_.Path(), specData_, kBounds, nullptr, error));
  EXPECT_EQ(error.text, "Cannot read spawn spots file " + folder_.Path() +
                            ": no such file or it cannot be opened.");

  // One byte above the limit, and a single long line too: the size must be reported, not the line
  // length.
  const std::string huge = folder_.WriteFile(
      "huge.txt", std::string(static_cast<std::size_t>(kMostSpotsFileBytes) + 1, '/'));
  EXPECT_FALSE(ReadSpawnSpots(huge, specData_, kBounds, nullptr, error));
  EXPECT_EQ(error.text, "Cannot read spawn spots file " + huge +
                            ": the file is larger than the limit of 4194304 bytes.");

  std::string many;
  // The <= writes 100001 lines, one too many. At 10 bytes each they stay near 1 MB, well below the
  // file limit, so the spot count is what stops the read.
  for (int32_t i = 0; i <= kMostSpots; ++i) many += "1,1,,HELI\n";
  const std::string tooMany = folder_.WriteFile("many.txt", many);
  EXPECT_FALSE(ReadSpawnSpots(tooMany, specData_, kBounds, nullptr, error));
  EXPECT_EQ(error.text,
            "Cannot read spawn spots file " + tooMany + ": more spots than the limit of 100000.");

  // The line has 5016 characters and would be valid if shorter; its second TYPE lies beyond the
  // limit, so cutting the line quietly would lose it.
  const std::string longLine =
      folder_.WriteFile("long.txt", "// pads\n1, 1, , HELI" + std::string(5000, ' ') + "PLNE\n");
  EXPECT_FALSE(ReadSpawnSpots(longLine, specData_, kBounds, nullptr, error));
  EXPECT_EQ(error.text, "Cannot read spawn spots file " + longLine +
                            " line 2: the line is longer than 4095 characters.");

  const auto none =
      ReadSpawnSpots(folder_.WriteFile("empty.txt", ""), specData_, kBounds, nullptr, error);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

}  // namespace

}  // namespace tavrine
