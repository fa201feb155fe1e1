// The message list of the Win32 window beyond the window contract that every window keeps
// (tests/support/dialog_window_conformance.h): a long build's lines through the bound of the
// message log, the newest in view; the selection's colours; typing to find a line.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/win32/win32_dialog_window.h"
#include "config/text_conversion.h"
#include "tests/support/fake_dialog_window.h"
#include "tests/support/recording_events.h"
#include "tests/win32/form_test_support.h"

namespace tavrine {

namespace {

class MessageListTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    ASSERT_NE(window.Form(), nullptr);
    list = window.Control(ControlId::kMessages);
  }

  // The lines the in-memory window holds after the same appends, as the list view shows them.
  static std::vector<std::wstring> Wide(const std::vector<std::string>& lines) {
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) wide.emplace_back(line.begin(), line.end());
    return wide;
  }

  // The list shows the in-memory window's lines, the newest selected and scrolled into view.
  void ExpectShows(const FakeDialogWindow& fake) const {
    const std::vector<std::wstring> shown = ListLines(list);
    EXPECT_EQ(shown, Wide(fake.Lines(ControlId::kMessages)));
    const auto newest = static_cast<LRESULT>(shown.size()) - 1;
    EXPECT_EQ(SelectedRow(list), newest);
    EXPECT_TRUE(RowInView(list, newest));
  }

  RecordingEvents events;
  Win32DialogWindow window;
  HWND list = nullptr;
};

// A long build under the progress dialog: each batch shows every line the log holds, all
// 100,000 of them, and dropping the oldest 10,000 keeps the newest line selected and in view.
TEST_F(MessageListTest, LongBuildShowsEveryLineThroughoutDroppingKeepsTheNewestSelected) {
  std::chrono::steady_clock::time_point now{};
  const auto clock = [&now] { return now; };
  FakeDialogWindow fake;
  MessageLog expectedLog(fake, ControlId::kMessages, MessageLog::kMaxLines,
                         MessageLog::kDroppedAtOnce, clock);
  MessageLog log(window, ControlId::kMessages, MessageLog::kMaxLines, MessageLog::kDroppedAtOnce,
                 clock);
  int spawned = 0;
  const auto spawn = [&](int count) {
    for (int end = spawned + count; spawned < end; ++spawned) {
      const std::string line = "    Spawning vehicle " + IntToText(spawned);
      log.Append(line);
      expectedLog.Append(line);
    }
  };
  const auto batch = [&] {
    now += MessageLog::kBatchInterval;
    log.Batch();
    expectedLog.Batch();
    window.ReportProgress(spawned, 200000);
  };
  batch();
  spawn(MessageLog::kMaxLines);
  batch();
  ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), MessageLog::kMaxLines);
  ExpectShows(fake);

  // The next line drops the oldest: the list is shown the rest at once, the newest selected.
  spawn(1);
  const auto kept = MessageLog::kMaxLines - MessageLog::kDroppedAtOnce + 1;
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), kept);
  EXPECT_EQ(SelectedRow(list), kept - 1);
  EXPECT_TRUE(RowInView(list, kept - 1));
  batch();
  ExpectShows(fake);

  spawn(MessageLog::kDroppedAtOnce + 5);
  batch();
  ExpectShows(fake);
  window.EndProgress();
  log.EndBatch();
  expectedLog.EndBatch();
  ExpectShows(fake);
}

// The newest line shows in the system's selection colours across the whole row also while the
// list has no focus, as in a list box; the other rows in the window's colours.
TEST_F(MessageListTest, NewestLineInTheSelectionColoursWithoutFocus) {
  MessageLog log(window);
  for (const char* line : {"first", "Spawned 2 vehicles."}) log.Append(line);
  ASSERT_NE(GetFocus(), list);
  RECT client{};
  GetClientRect(list, &client);
  HDC screen = GetDC(list);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
  // Right of the text, where only the row's background shows.
  const auto backgroundOf = [&](int row) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
    return GetPixel(memory, client.right - 3, (bounds.top + bounds.bottom) / 2);
  };
  EXPECT_EQ(backgroundOf(1), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(backgroundOf(0), GetSysColor(COLOR_WINDOW));
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(list, screen);
}

// Typing in the list jumps to the next line that starts with the typed letters, as in a list
// box; a letter that starts no line leaves the selection where it is.
TEST_F(MessageListTest, TypedLettersSelectTheNextLineStartingWithThem) {
  MessageLog log(window);
  for (const char* line : {"alpha", "Beta", "gamma", "beta two"}) log.Append(line);
  SetFocus(list);
  SendMessageW(list, WM_CHAR, L'b', 1);
  EXPECT_EQ(SelectedRow(list), 1);
  SendMessageW(list, WM_CHAR, L'z', 1);
  EXPECT_EQ(SelectedRow(list), 1);
}

}  // namespace

}  // namespace tavrine
