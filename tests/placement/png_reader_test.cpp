/*
 * Feeds PNG bytes and PNG files to the reader and checks either the pixels it returns or the
 * reason it gives for refusing. Good input comes from fixture files and from images encoded in
 * memory; bad input is mostly made by cutting or patching a good fixture. Tests of the file path
 * write into a temporary folder first, while the others pass a byte view straight to the decoder.
 */
#include "map/png_reader.h"

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "config/file_access.h"
#include "placement/ground_mask.h"
#include "png_fixture.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

using enum Ground;

// The view owns nothing, so the string must outlive it. A temporary passed within the same call
// expression, as the tests here do, lives until the reader has returned.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Every fixture is two by two pixels; the grounds its pixels are painted as, row by row.
struct KindCase {
  std::string file;
  std::array<Ground, 4> grounds;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.file;
}

class PngKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PngKindTest, ReadsAsItLooks) {
  std::string errorText;
  const std::optional<RgbaImage> image =
      ReadPngBytes(Bytes(FixtureBytes(GetParam().file)), errorText);
  ASSERT_TRUE(image) << errorText;
  ASSERT_EQ(image->width, 2);
  ASSERT_EQ(image->height, 2);
  // Pixel i starts at byte 4 * i, so pixel 3 takes bytes 12 to 15. Comparing grounds rather than
  // raw bytes lets one expectation serve fixtures of different depths and colour kinds.
  for (std::size_t i = 0; i < 4; ++i) {
    const uint8_t* p = &image->rgba[i * 4];
    EXPECT_EQ(GroundOfColour(p[0], p[1], p[2], p[3]), GetParam().grounds[i]) << "pixel " << i;
  }
}

// The grey kinds expect no water, since equal red, green and blue cannot make its pure blue. The
// two RGB kinds differ from the RGBA and palette kinds in the last pixel alone.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PngKindTest,
    ::testing::Values(KindCase{"rgb8.png", {kLand, kNowhere, kWater, kWater}},
                      KindCase{"rgb16.png", {kLand, kNowhere, kWater, kWater}},
                      KindCase{"rgba8.png", {kLand, kNowhere, kWater, kNowhere}},
                      KindCase{"rgba16.png", {kLand, kNowhere, kWater, kNowhere}},
                      KindCase{"palette8.png", {kLand, kNowhere, kWater, kNowhere}},
                      KindCase{"palette2.png", {kLand, kNowhere, kWater, kNowhere}},
                      KindCase{"grey8.png", {kLand, kNowhere, kNowhere, kLand}},
                      KindCase{"grey16.png", {kLand, kNowhere, kNowhere, kLand}},
                      KindCase{"greyalpha8.png", {kLand, kNowhere, kNowhere, kLand}}));

// The header's width and height, big-endian, at bytes 16 to 23.
std::string WithClaimedSize(std::string png, uint32_t width, uint32_t height) {
  // The highest byte goes first: 100000 is 0x000186A0 and is stored as 00 01 86 A0. The header
  // chunk's checksum is left as it was, so the expected size messages must come despite the
  // mismatch.
  for (int i = 0; i < 4; ++i) {
    png[static_cast<std::size_t>(16 + i)] = static_cast<char>(width >> (24 - 8 * i));
    png[static_cast<std::size_t>(20 + i)] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

struct BadCase {
  std::string name;
  // A function, so that a fixture is read when its test runs and not while the cases are being
  // registered.
  std::function<std::string()> bytes;
  std::string errorText;
};

void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class BadPngTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadPngTest, IsRefusedWithItsReason) {
  TempFolder folder;
  const std::string path = folder.WriteFile("mask.png", GetParam().bytes());
  std::string errorText;
  EXPECT_FALSE(ReadPngFile(path, errorText));
  // Compares just the beginning, as long as the expected text, so a case can leave the end of a
  // message open, as "damaged or cut short (" does.
  EXPECT_EQ(errorText.substr(0, GetParam().errorText.size()), GetParam().errorText);
}

// The header cut keeps 20 bytes, which end after the width and before the height. Of the size
// cases, 5000 x 5001 is 25005000 pixels, one row above the limit, and 100000 x 100000 is a product
// that does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, BadPngTest,
    ::testing::Values(
        BadCase{"empty", [] { return std::string(); }, "not a PNG file"},
        BadCase{"text", [] { return std::string("[MAP_X_MIN] = 0\r\n"); }, "not a PNG file"},
        BadCase{"cut_in_the_header", [] { return FixtureBytes("rgb8.png").substr(0, 20); },
                "damaged or cut short ("},
        BadCase{"cut_in_the_pixels",
                [] {
                  // The closing IEND chunk takes 12 bytes, so a cut of 20 also reaches into the
                  // chunk before it.
                  const std::string png = FixtureBytes("rgb8.png");
                  return png.substr(0, png.size() - 20);
                },
                "damaged or cut short ("},
        BadCase{"zero_wide", [] { return WithClaimedSize(FixtureBytes("rgb8.png"), 0, 2); },
                "the image has no pixels"},
        BadCase{"zero_high", [] { return WithClaimedSize(FixtureBytes("rgb8.png"), 2, 0); },
                "the image has no pixels"},
        BadCase{"huge_claim",
                [] { return WithClaimedSize(FixtureBytes("rgb8.png"), 100000, 100000); },
                "the image claims 100000 x 100000 pixels, above the limit of 25000000 pixels"},
        BadCase{"just_above_the_limit",
                [] { return WithClaimedSize(FixtureBytes("rgb8.png"), 5000, 5001); },
                "the image claims 5000 x 5001 pixels, above the limit"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(PngReaderTest, MissingFileSaysSo) {
  TempFolder folder;
  std::string errorText;
  EXPECT_FALSE(ReadPngFile(folder.PathOf("absent.png"), errorText));
  EXPECT_EQ(errorText, "no such file or it cannot be opened");
}

// A folder named outside ASCII, as an operator's maps folder may be: the file opens on every
// system.
TEST(PngReaderTest, FileInAFolderNamedOutsideAsciiReads) {
  TempFolder folder;
  // UTF-8 bytes of an en dash and a capital U with umlaut. The literal is split because the
  // letters "be" are hexadecimal digits and would otherwise be read as part of the \x9C escape.
  const std::string sub =
      "Karten \xE2\x80\x93 \xC3\x9C"
      "bersicht";
  ASSERT_TRUE(std::filesystem::create_directory(NativePath(folder.PathOf(sub))));
  const RgbaImage written = MaskImage(2, 1, {kLand, kWater});
  const std::string path = folder.WriteFile(sub + "/insel_maske.png", PngBytesOf(written));
  std::string errorText;
  const std::optional<RgbaImage> read = ReadPngFile(path, errorText);
  ASSERT_TRUE(read) << errorText;
  EXPECT_EQ(read->rgba, written.rgba);
}

// Refused by its size, with the reason, before a byte of it is read.
TEST(PngReaderTest, FileAboveTheLimitIsRefused) {
  TempFolder folder;
  const std::string path = folder.WriteFile("large.png", FixtureBytes("rgb8.png"));
  // Growing the file leaves the valid PNG at its start, so nothing but the size can be the reason
  // for refusing it.
  std::filesystem::resize_file(NativePath(path), kMaxPngFileBytes + 1);
  std::string errorText;
  EXPECT_FALSE(ReadPngFile(path, errorText));
  EXPECT_EQ(errorText, "the file is larger than the limit of 268435456 bytes");
}

TEST(PngReaderTest, WrittenImageReadsBackPixelForPixel) {
  // Width and height differ, so swapping them would show, and each ground appears twice.
  const RgbaImage written = MaskImage(3, 2, {kLand, kWater, kNowhere, kWater, kNowhere, kLand});
  std::string errorText;
  const std::optional<RgbaImage> read = ReadPngBytes(Bytes(PngBytesOf(written)), errorText);
  ASSERT_TRUE(read) << errorText;
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, written.rgba);
}

}  // namespace

}  // namespace tavrine
