// The progress dialog of a long build: it shows after about half a second, keeps the form
// painted but disabled, and its Cancel stops the command.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/platform/control_ids.h"
#include "app/platform/form_texts.h"
#include "app/win32/win32_dialog_window.h"
#include "tests/support/recording_events.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

class ProgressWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    ASSERT_NE(window.Form(), nullptr);
    ShowWindow(window.Form(), SW_SHOW);
  }

  // Reports as a command does, every few milliseconds, for `milliseconds`.
  bool ReportFor(DWORD milliseconds, int64_t total) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    int64_t done = 0;
    bool goOn = true;
    while (goOn && GetTickCount64() < end) {
      goOn = window.ReportProgress(++done, total);
      Sleep(5);
    }
    return goOn;
  }

  RecordingEvents events;
  Win32DialogWindow window;
};

TEST_F(ProgressWindowTest, ShortCommandShowsNoDialog) {
  EXPECT_TRUE(ReportFor(200, 1000000));
  ASSERT_NE(window.Progress(), nullptr);
  EXPECT_EQ(window.Progress()->Dialog(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(window.Form()));
  window.EndProgress();
  EXPECT_EQ(window.Progress(), nullptr);
}

TEST_F(ProgressWindowTest, LongCommandShowsTheDialogOverADisabledFormUntilItEnds) {
  EXPECT_TRUE(ReportFor(700, 1000000));
  ASSERT_NE(window.Progress(), nullptr);
  HWND dialog = window.Progress()->Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(WindowTextOf(dialog), L"" FORM_TEXT_PROGRESS_CAPTION);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), window.Form());
  EXPECT_FALSE(IsWindowEnabled(window.Form())) << "the form takes no input meanwhile";
  EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, IDCANCEL)), L"" FORM_TEXT_CANCEL);

  window.EndProgress();
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(window.Form()));
}

// Cancel is pressed while the command runs: the click waits in the queue until a report
// processes it, and from then on every report says stop.
TEST_F(ProgressWindowTest, CancelStopsTheCommandAtTheNextReport) {
  EXPECT_TRUE(ReportFor(600, 1000000));
  HWND dialog = window.Progress()->Dialog();
  ASSERT_NE(dialog, nullptr);
  PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  EXPECT_FALSE(ReportFor(2000, 1000000));
  EXPECT_FALSE(window.ReportProgress(999, 1000000));
  window.EndProgress();
  EXPECT_TRUE(IsWindowEnabled(window.Form()));
}

// While the dialog shows, a click on the form's buttons reaches nothing.
TEST_F(ProgressWindowTest, ClicksOnTheFormMeanwhileReachNothing) {
  EXPECT_TRUE(ReportFor(600, 1000000));
  ASSERT_NE(window.Progress()->Dialog(), nullptr);
  events.events.clear();
  HWND select = window.Control(ControlId::kClearAndReset);
  RECT box;
  GetWindowRect(select, &box);
  const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  SetCursorPos(centre.x, centre.y);
  INPUT clicks[2] = {};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
  EXPECT_TRUE(ReportFor(200, 1000000));
  EXPECT_TRUE(events.events.empty());
  window.EndProgress();
}

}  // namespace

}  // namespace tavrine
