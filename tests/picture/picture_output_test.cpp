/*
 * Checks how collected placements become picture files: the extension of the file name picks the
 * format, and WritePicture either makes the file or returns false with a reason in errorText. The
 * writing tests draw the small collector from SmallBuild into a TempFolder, then read the bytes
 * back and count the files, so leftovers of a failed write would show. The last tests work without
 * files, on RenderPixels, where an empty result means refusal, and on DrawableText, which turns
 * names in other encodings into UTF-8.
 */
#include "picture/picture_output.h"

#include <gtest/gtest.h>

#include <string>

#include "picture/picture_text.h"
#include "tests/picture/picture_test_support.h"
#include "tests/support/temp_folder.h"

namespace tavrine {

namespace {

PlacementCollector SmallBuild() {
  PlacementCollector collector(SquareMapSubject());
  collector.Add(PlacementAt(300.0f, 300.0f, 0, 30));
  collector.Add(PlacementAt(600.0f, 500.0f, 2, 200));
  return collector;
}

TEST(PictureFormat, ComesFromTheExtensionInAnyCase) {
  EXPECT_EQ(PictureFormatOf("map.png"), PictureFormat::kPng);
  // The .svg belongs to a folder, so it must not win over the extension of the last path part.
  EXPECT_EQ(PictureFormatOf("/tmp/dir.svg/Map.PNG"), PictureFormat::kPng);
  EXPECT_EQ(PictureFormatOf("map.Svg"), PictureFormat::kSvg);
  EXPECT_EQ(PictureFormatOf("map.png.txt"), std::nullopt);
  EXPECT_EQ(PictureFormatOf("png"), std::nullopt);
  EXPECT_EQ(PictureFormatOf(""), std::nullopt);
}

TEST(PictureFormat, ASavedPictureIsNamedAfterTheBuildsFile) {
  // Only the last extension is replaced, after the folders are cut off at either kind of slash. A
  // leading dot starts a name, not an extension, so .hidden keeps its whole name.
  const struct {
    const char* outputFile;
    const char* pictureName;
  } cases[] = {
      {"tavrine_spawn.sql", "tavrine_spawn.png"},
      {"/home/op/maps/north.v2.sql", "north.v2.png"},
      {"C:\\maps\\south.sql", "south.png"},
      {"rows", "rows.png"},
      {".hidden", ".hidden.png"},
      {"", ".png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureNameFor(c.outputFile), c.pictureName) << c.outputFile;
}

TEST(WritePicture, PngAndSvgFromTheSameDrawing) {
  const TempFolder folder;
  const PlacementCollector collector = SmallBuild();
  std::string errorText;
  ASSERT_TRUE(WritePicture(collector, {640, 480}, {}, folder.PathOf("map.png"), errorText))
      << errorText;
  ASSERT_TRUE(WritePicture(collector, {640, 480}, {}, folder.PathOf("map.svg"), errorText))
      << errorText;
  const std::string png = folder.ReadFile("map.png");
  // These eight bytes are the fixed PNG signature. In the size check, 02 80 is 640 and 01 e0 is
  // 480; the explicit length 8 is needed because the literal starts with a zero byte.
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The PNG header holds the width and height, big-endian, at bytes 16 to 23.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));
  const std::string svg = folder.ReadFile("map.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"640px\""), std::string::npos);
  // Exactly the two pictures remain, with no temporary file beside them.
  EXPECT_EQ(folder.FileCount(), 2u);
}

TEST(WritePicture, RefusesAnUnknownExtensionWritesNothing) {
  const TempFolder folder;
  std::string errorText;
  EXPECT_FALSE(WritePicture(SmallBuild(), {640, 480}, {}, folder.PathOf("map.jpg"), errorText));
  EXPECT_EQ(errorText, "A picture file name must end in .png or .svg: " + folder.PathOf("map.jpg"));
  EXPECT_EQ(folder.FileCount(), 0u);
}

TEST(WritePicture, FailsWhereNoFileCanBeMadeAndKeepsAnEarlierPicture) {
  const TempFolder folder;
  std::string errorText;
  const std::string missing = folder.PathOf("no-such-folder/map.png");
  EXPECT_FALSE(WritePicture(SmallBuild(), {640, 480}, {}, missing, errorText));
  // The reason after the prefix depends on the system, so only its presence is checked.
  const std::string opening = "Cannot write the picture file " + missing + ": ";
  EXPECT_EQ(errorText.substr(0, opening.size()), opening);
  EXPECT_GT(errorText.size(), opening.size()) << "the system's reason follows";

  folder.WriteFile("earlier.png", "earlier");
  // A width of 0 cannot be drawn, and that failure must leave the file already under this name
  // untouched.
  EXPECT_FALSE(WritePicture(SmallBuild(), {0, 480}, {}, folder.PathOf("earlier.png"), errorText));
  EXPECT_EQ(folder.ReadFile("earlier.png"), "earlier");
}

TEST(RenderPixels, NamesThatAreNotUtf8StillDrawEverything) {
  PictureSubject subject = SquareMapSubject();
  // A lone e4 byte followed by a plain letter is not valid UTF-8, and the bytes ff and fe never
  // occur in it.
  subject.fileName = "f\xe4hrzeuge.sql";
  subject.types[0].name = "\xff\xfe\xfd\xfc";
  PlacementCollector collector(subject);
  collector.Add(PlacementAt(500.0f, 400.0f, 0));
  EXPECT_FALSE(RenderPixels(collector, {320, 240}).empty());
}

TEST(RenderPixels, RefusesASizeItCannotDraw) {
  EXPECT_TRUE(RenderPixels(SmallBuild(), {0, 240}).empty());
  EXPECT_TRUE(RenderPixels(SmallBuild(), {320, -1}).empty());
}

TEST(DrawableText, KeepsUtf8ReadsOtherBytesAsLatin1) {
  // Valid UTF-8 passes unchanged. Otherwise a high byte is read as the code point of the same
  // number and becomes two bytes: fc is U+00FC, written c3 bc.
  const struct {
    std::string bytes;
    std::string drawn;
  } cases[] = {
      {"Van_Prosek_Cargo", "Van_Prosek_Cargo"},
      {"Z\xc3\xbcrich \xe2\x82\xac \xf0\x9f\x9a\x97",
       "Z\xc3\xbcrich \xe2\x82\xac \xf0\x9f\x9a\x97"},
      {"Z\xfcrich", "Z\xc3\xbcrich"},
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},                          // overlong slash
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},              // surrogate
      {"end\xc3", "end\xc3\x83"},                                // cut short
      {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(DrawableText(c.bytes), c.drawn) << c.bytes;
}

}  // namespace

}  // namespace tavrine
