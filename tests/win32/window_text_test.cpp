// The logic's texts are bytes, one code unit per byte; the Win32 window shows them as UTF-8
// where they are UTF-8 (else one character per byte) and hands the operator's text back as UTF-8
// bytes, the encoding of paths on Windows here.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/platform/control_ids.h"
#include "app/win32/win32_dialog_window.h"
#include "app/window_text.h"
#include "config/text_conversion.h"
#include "tests/support/recording_events.h"
#include "tests/win32/form_test_support.h"

namespace {

class WindowTextTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    ASSERT_NE(window.Form(), nullptr);
  }

  std::wstring LastLine() {
    const std::vector<std::wstring> lines = ListLines(window.Control(ControlId::kMessages));
    return lines.empty() ? std::wstring() : lines.back();
  }

  RecordingEvents events;
  Win32DialogWindow window;
};

struct ShownCase {
  const char* bytes;
  const wchar_t* shown;
};

const ShownCase kShownCases[] = {
    {"tavrine_spawn", L"tavrine_spawn"},
    {"C:\\Users\\J\xC3\xBCrgen\\Fahrzeuge \xE2\x80\x93 \xC3\x9C"
     "bersicht\\fleet.sqf",
     L"C:\\Users\\J\u00FCrgen\\Fahrzeuge \u2013 \u00DCbersicht\\fleet.sqf"},
    {"\xF0\x9F\x9A\x97 \xE2\x82\xAC", L"\U0001F697 \u20AC"},
    // Not UTF-8: one character per byte.
    {"Fahrzeug\xE9", L"Fahrzeug\u00E9"},
    {"Caf\xE9 \xA9 \xFF", L"Caf\u00E9 \u00A9 \u00FF"},
    {"\xC3\xA9 then \xE9", L"\u00C3\u00A9 then \u00E9"},
    {"overlong \xC0\xAF", L"overlong \u00C0\u00AF"},
    {"surrogate \xED\xA0\x80", L"surrogate \u00ED\u00A0\u0080"},
};

TEST_F(WindowTextTest, programText_showsAsUtf8OrElseLatin1AndReadsBackUnchanged) {
  for (const ShownCase& c : kShownCases) {
    SCOPED_TRACE(c.bytes);
    const std::u16string units = NarrowToWide(c.bytes);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, units);
      EXPECT_EQ(window.GetControlText(id, 256), units) << id;
      EXPECT_EQ(WindowTextOf(window.Control(id)), c.shown) << id;
    }
    window.AppendListLine(ControlId::kMessages, units);
    EXPECT_EQ(LastLine(), c.shown);
  }
}

// The logic cuts long texts at a count of bytes, which may leave part of a character at the end.
TEST_F(WindowTextTest, textCutByTheLogicInsideACharacter_stillShowsAsUtf8) {
  const std::string start(kWindowTextLimit - 2, 'a');
  const std::wstring wideStart(start.begin(), start.end());
  const std::string cut = start + "\xC3\xA9\xC3\xA9";
  window.AppendListLine(ControlId::kMessages, NarrowToWide(cut.substr(0, kWindowTextLimit)));
  EXPECT_EQ(LastLine(), wideStart + L"\u00E9");
  // Shorter texts are whole: a last byte that could start a character is Latin-1.
  window.AppendListLine(ControlId::kMessages, NarrowToWide(start + "\xC3"));
  EXPECT_EQ(LastLine(), wideStart + L"\u00C3");
}

TEST_F(WindowTextTest, typedText_readsBackAsUtf8Bytes) {
  const int id = ControlId::kOutputFileName;
  HWND box = window.Control(id);
  window.SetControlText(id, NarrowToWide("Caf\xE9"));
  SendMessageW(box, EM_SETSEL, 4, 4);
  TypeInto(box, L"\u00FC");
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Caf\xC3\xA9\xC3\xBC"));
  // Back to what the program set: its own bytes again.
  SendMessageW(box, WM_CHAR, VK_BACK, 1);
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Caf\xE9"));

  ReplaceTyping(box, L"Fahrzeug\u00E9 \U0001F697");
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97"));
}

TEST_F(WindowTextTest, getControlText_keepsAtMostCapacityMinusOneUnitsOfWholeCharacters) {
  struct Case {
    std::string bytes;
    int capacity;
    std::string expected;
  };
  const std::string seventy(70, 'n');
  const Case cases[] = {
      {"1234567890123456789012345", 20, "1234567890123456789"},
      {seventy, 60, seventy.substr(0, 59)},
      {"short", 40, "short"},
      {"abc", 1, ""},
      {"abc", 0, ""},
      {"Fahrzeug\xC3\xA9", 11, "Fahrzeug\xC3\xA9"},
      {"Fahrzeug\xC3\xA9", 10, "Fahrzeug"},
      {"ab\xF0\x9F\x9A\x97", 7, "ab\xF0\x9F\x9A\x97"},
      {"ab\xF0\x9F\x9A\x97", 6, "ab"},
      {"ab\xE2\x82\xAC"
       "cd",
       5, "ab"},
      // Latin-1 bytes are characters of their own.
      {"Caf\xE9\xA9", 5, "Caf\xE9"},
  };
  const int id = ControlId::kOutputFileName;
  for (const Case& c : cases) {
    window.SetControlText(id, NarrowToWide(c.bytes));
    EXPECT_EQ(window.GetControlText(id, c.capacity), NarrowToWide(c.expected))
        << c.bytes << " " << c.capacity;
  }
  ReplaceTyping(window.Control(id), L"\u00E9\u00E9\u00E9");
  EXPECT_EQ(window.GetControlText(id, 6), NarrowToWide("\xC3\xA9\xC3\xA9"));
}

}  // namespace
