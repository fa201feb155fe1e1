// The message list of the Win32 window: the lines another program reads with LB_GETTEXT are the
// lines the logic wrote, through the bound of the message log, also while a long command
// batches them.
#include <windows.h>

#include <gtest/gtest.h>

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

  // The lines the in-memory window holds after the same appends, as the list box shows them.
  static std::vector<std::wstring> Wide(const std::vector<std::string>& lines) {
    std::vector<std::wstring> wide;
    for (const std::string& line : lines) wide.emplace_back(line.begin(), line.end());
    return wide;
  }

  RecordingEvents events;
  Win32DialogWindow window;
  HWND list = nullptr;
};

TEST_F(MessageListTest, appendsKeepTheirOrderAndSelectTheNewest_clearEmptiesTheList) {
  MessageLog log(window);
  for (const char* line : {"first", "", "   third"}) log.Append(line);
  EXPECT_EQ(ListLines(list), (std::vector<std::wstring>{L"first", L"", L"   third"}));
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
  log.Clear();
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
  log.Append("again");
  EXPECT_EQ(ListLines(list), std::vector<std::wstring>{L"again"});
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
}

// The bound drops the oldest lines in blocks and names them on the first line: the list box
// shows what the in-memory window holds after the same appends, with and without the batches of
// a long command, during which the list box may show only the newest lines.
TEST_F(MessageListTest, boundedLog_showsTheSameLinesAsTheInMemoryWindow) {
  FakeDialogWindow fake;
  MessageLog expectedLog(fake, ControlId::kMessages, 40, 15);
  for (const bool batching : {false, true}) {
    SCOPED_TRACE(batching ? "batching" : "at once");
    MessageLog log(window, ControlId::kMessages, 40, 15);
    log.Clear();
    expectedLog.Clear();
    for (int i = 0; i < 137; ++i) {
      const std::string line = "    Spawning line " + IntToText(i);
      log.Append(line);
      expectedLog.Append(line);
      if (batching) {
        log.Batch();
        window.ReportProgress(i, 1000);
      }
    }
    if (batching) {
      window.EndProgress();
      log.EndBatch();
    }
    const std::vector<std::wstring> shown = ListLines(list);
    EXPECT_EQ(shown, Wide(fake.Lines(ControlId::kMessages)));
    EXPECT_LE(shown.size(), 41u);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), static_cast<LRESULT>(shown.size() - 1));
  }
}

}  // namespace

}  // namespace tavrine
