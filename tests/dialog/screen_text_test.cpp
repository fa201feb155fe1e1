/*
 * Checks how raw bytes become text for the screen: valid UTF-8 passes unchanged, other input is
 * widened byte by byte, and cuts count characters, not bytes.
 */
#include "app/platform/screen_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window_text.h"
#include "tests/support/screen_text_cases.h"

namespace tavrine {

namespace {

TEST(ScreenTextTest, BytesShowAsUtf8OrElseOneCharacterPerByte) {
  struct Case {
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"tavrine_spawn", "tavrine_spawn"},
      {"", ""},
      {"Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97", "Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97"},
      {"\xEF\xBB\xBF"
       "bom",
       "\xEF\xBB\xBF"
       "bom"},
      // Not UTF-8: one character per byte.
      {"Fahrzeug\xE9", "Fahrzeug\xC3\xA9"},
      {"Caf\xE9 \xA9 \xFF", "Caf\xC3\xA9 \xC2\xA9 \xC3\xBF"},
      {"\xC3\xA9 then \xE9", "\xC3\x83\xC2\xA9 then \xC3\xA9"},
      {"overlong \xC0\xAF", "overlong \xC3\x80\xC2\xAF"},
      {"surrogate \xED\xA0\x80", "surrogate \xC3\xAD\xC2\xA0\xC2\x80"},
      {"past U+10FFFF \xF4\x90\x80\x80", "past U+10FFFF \xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"cut short \xE2\x82", "cut short \xC3\xA2\xC2\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ShownText(c.bytes), c.shown);
    // Widening turns each byte from 0x80 up into two, so input that is not UTF-8 can't come out
    // unchanged; equality therefore tells which branch was taken.
    EXPECT_EQ(IsUtf8(c.bytes), c.bytes == c.shown);
    EXPECT_TRUE(IsUtf8(ShownText(c.bytes)));
  }
}

TEST(ScreenTextTest, CutToCapacityKeepsAtMostCapacityMinusOneWholeCharacters) {
  for (const CapacityCase& c : CapacityCases()) {
    EXPECT_EQ(CutToCapacity(c.utf8, c.capacity), c.expected) << c.utf8 << " " << c.capacity;
  }
}

TEST(ScreenTextTest, WindowTextIsUtf8CutTo255Characters) {
  const std::string start(kWindowTextLimit - 1, 'a');
  // One place is left after the filler: the first two-byte character fits whole and the second is
  // dropped, so the result is kWindowTextLimit + 1 bytes long.
  EXPECT_EQ(ToWindowText(start + "\xC3\xA9\xC3\xA9"), start + "\xC3\xA9");
  // Lone E9 bytes are not UTF-8, so each becomes C3 A9 and counts as one character against the
  // limit.
  EXPECT_EQ(ToWindowText(start + "\xE9\xE9"), start + "\xC3\xA9");
  EXPECT_EQ(ToWindowText(std::string(300, 'p')), std::string(kWindowTextLimit, 'p'));
  const std::string cars = [] {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "\xE8\xBB\x8A";
    return text;
  }();
  // Each character here takes three bytes; a limit counted in bytes would keep only a third of
  // them.
  EXPECT_EQ(ToWindowText(cars), cars.substr(0, 3 * kWindowTextLimit));
}

}  // namespace

}  // namespace tavrine
