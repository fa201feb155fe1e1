// Texts cross the window seam as UTF-8: the Win32 window shows them as their characters and
// hands the operator's text back as UTF-8, cut at whole characters.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/win32/win32_dialog_window.h"
#include "tests/support/recording_events.h"
#include "tests/support/screen_text_cases.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

class WindowTextTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    // A fatal failure here keeps the test body from running, so no test asks for the controls of a
    // form that was not made.
    ASSERT_NE(window.Form(), nullptr);
  }

  std::wstring LastLine() {
    const std::vector<std::wstring> lines = ListLines(window.Control(ControlId::kMessages));
    // back() of an empty vector is undefined, so an empty list gives an empty text.
    return lines.empty() ? std::wstring() : lines.back();
  }

  RecordingEvents events;
  Win32DialogWindow window;
  // Declared after `window` because members are built in order and the log is handed the window.
  MessageLog log{window};
};

TEST_F(WindowTextTest, programText_showsItsCharactersAndReadsBackUnchanged) {
  for (const ShownCase& c : ShownCases()) {
    const std::wstring shown(c.shown.begin(), c.shown.end());
    SCOPED_TRACE(c.utf8);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, c.utf8);
      EXPECT_EQ(window.GetControlText(id, 256), c.utf8) << id;
      EXPECT_EQ(WindowTextOf(window.Control(id)), shown) << id;
    }
    log.Append(c.utf8);
    EXPECT_EQ(LastLine(), shown);
  }
}

TEST_F(WindowTextTest, typedText_readsBackAsUtf8) {
  const int id = ControlId::kOutputFileName;
  HWND box = window.Control(id);
  window.SetControlText(id, "Caf\xC3\xA9");
  // EM_SETSEL counts UTF-16 units, not bytes: the four characters take five bytes, and 4, 4 puts
  // the caret behind the accented letter.
  SendMessageW(box, EM_SETSEL, 4, 4);
  TypeInto(box, L"\u00FC");
  EXPECT_EQ(window.GetControlText(id, 60), "Caf\xC3\xA9\xC3\xBC");

  // The car lies beyond U+FFFF, so it is a surrogate pair in the wide text and must come back as
  // one four-byte sequence.
  ReplaceTyping(box, L"Fahrzeug\u00E9 \U0001F697");
  EXPECT_EQ(window.GetControlText(id, 60), "Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97");
}

TEST_F(WindowTextTest, getControlText_keepsAtMostCapacityMinusOneWholeCharacters) {
  const int id = ControlId::kOutputFileName;
  for (const CapacityCase& c : CapacityCases()) {
    window.SetControlText(id, c.utf8);
    EXPECT_EQ(window.GetControlText(id, c.capacity), c.expected) << c.utf8 << " " << c.capacity;
  }
  ReplaceTyping(window.Control(id), L"\u00E9\U0001F697\u00E9");
  // Capacity 3 leaves room for two characters: the first letter (two bytes) and the car (four
  // bytes, though two UTF-16 units).
  EXPECT_EQ(window.GetControlText(id, 3), "\xC3\xA9\xF0\x9F\x9A\x97");
}

}  // namespace

}  // namespace tavrine
