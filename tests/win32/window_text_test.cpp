// The logic's texts are bytes, one code unit per byte; the Win32 window shows them as UTF-8
// where they are UTF-8 (else one character per byte) and hands the operator's text back as UTF-8
// bytes, the encoding of paths on Windows here.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/win32/win32_dialog_window.h"
#include "app/window_text.h"
#include "config/text_conversion.h"
#include "tests/support/recording_events.h"
#include "tests/support/screen_text_cases.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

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
  MessageLog log{window};
};

TEST_F(WindowTextTest, programText_showsAsUtf8OrElseLatin1AndReadsBackUnchanged) {
  for (const ShownCase& c : ShownCases()) {
    const std::wstring shown(c.shown.begin(), c.shown.end());
    SCOPED_TRACE(c.bytes);
    const std::u16string units = NarrowToWide(c.bytes);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, units);
      EXPECT_EQ(window.GetControlText(id, 256), units) << id;
      EXPECT_EQ(WindowTextOf(window.Control(id)), shown) << id;
    }
    log.Append(c.bytes);
    EXPECT_EQ(LastLine(), shown);
  }
}

// The logic cuts long texts at a count of bytes, which may leave part of a character at the end.
TEST_F(WindowTextTest, textCutByTheLogicInsideACharacter_stillShowsAsUtf8) {
  const std::string start(kWindowTextLimit - 2, 'a');
  const std::wstring wideStart(start.begin(), start.end());
  const std::string cut = start + "\xC3\xA9\xC3\xA9";
  log.Append(cut.substr(0, kWindowTextLimit));
  EXPECT_EQ(LastLine(), wideStart + L"\u00E9");
  // Shorter texts are whole: a last byte that could start a character is Latin-1.
  log.Append(start + "\xC3");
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
  const int id = ControlId::kOutputFileName;
  for (const CapacityCase& c : CapacityCases()) {
    window.SetControlText(id, NarrowToWide(c.bytes));
    EXPECT_EQ(window.GetControlText(id, c.capacity), NarrowToWide(c.expected))
        << c.bytes << " " << c.capacity;
  }
  ReplaceTyping(window.Control(id), L"\u00E9\u00E9\u00E9");
  EXPECT_EQ(window.GetControlText(id, 6), NarrowToWide("\xC3\xA9\xC3\xA9"));
}

}  // namespace

}  // namespace tavrine
