#include "app/message_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_dialog_window.h"

namespace {

constexpr int kList = ControlId::kMessages;
using Kind = FakeDialogWindow::CallKind;

TEST(MessageLogTest, AppendKeepsOrderAndSelectsTheNewestLine) {
  FakeDialogWindow window;
  const MessageLog log(window);
  const std::vector<std::string> texts{"first", "", "  third  "};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    log.Append(texts[i]);
    EXPECT_EQ(window.SelectedLine(kList), static_cast<int32_t>(i));
  }
  EXPECT_EQ(window.Lines(kList), texts);
}

TEST(MessageLogTest, ClearDeletesFromOnePastTheEndDownToTheFirstLine) {
  for (int count : {0, 1, 4}) {
    SCOPED_TRACE(count);
    FakeDialogWindow window;
    const MessageLog log(window);
    for (int i = 0; i < count; ++i) log.Append("line " + std::to_string(i));
    window.ClearCalls();

    log.Clear();

    std::vector<int64_t> deleted;
    for (const auto& call : window.Calls()) {
      ASSERT_EQ(call.kind, Kind::kDeleteLine);
      deleted.push_back(call.value);
    }
    std::vector<int64_t> expected;
    for (int index = count; count > 0 && index >= 0; --index) expected.push_back(index);
    EXPECT_EQ(deleted, expected);
    EXPECT_EQ(window.GetListCount(kList), 0);
  }
}

// A line holds 255 characters; a longer message keeps its start rather than overrunning.
TEST(MessageLogTest, LongMessagesKeepTheirFirst255Characters) {
  struct Case {
    std::size_t length;
    std::size_t shown;
  };
  for (const Case& c : {Case{254, 254}, Case{255, 255}, Case{256, 255}, Case{5000, 255}}) {
    SCOPED_TRACE(c.length);
    FakeDialogWindow window;
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
    MessageLog(window).Append(text);
    ASSERT_EQ(window.GetListCount(kList), 1);
    EXPECT_EQ(window.Lines(kList)[0], text.substr(0, c.shown));
  }
}

}  // namespace
