#include "app/message_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fake_dialog_window.h"

namespace tavrine {

namespace {

constexpr int kList = ControlId::kMessages;
using Kind = FakeDialogWindow::CallKind;

TEST(MessageLogTest, AppendKeepsOrderAndSelectsTheNewestLine) {
  FakeDialogWindow window;
  MessageLog log(window);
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
    MessageLog log(window);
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

// A list with room for 5 lines that lets 2 go at a time: every count of appends from the bound
// on, the newest lines in order, the notice first, the newest line selected.
TEST(MessageLogTest, PastTheBoundKeepsTheNewestLinesBelowANotice) {
  struct Case {
    int appended;
    std::vector<std::string> lines;
  };
  const std::string notice2 = "... 2 earlier lines were left out of this list.";
  const std::string notice4 = "... 4 earlier lines were left out of this list.";
  const std::vector<Case> cases = {
      {5, {"m0", "m1", "m2", "m3", "m4"}},          {6, {notice2, "m2", "m3", "m4", "m5"}},
      {7, {notice2, "m2", "m3", "m4", "m5", "m6"}}, {8, {notice4, "m4", "m5", "m6", "m7"}},
      {9, {notice4, "m4", "m5", "m6", "m7", "m8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appended);
    FakeDialogWindow window;
    MessageLog log(window, kList, 5, 2);
    for (int i = 0; i < c.appended; ++i) log.Append("m" + std::to_string(i));
    EXPECT_EQ(window.Lines(kList), c.lines);
    EXPECT_EQ(window.SelectedLine(kList), static_cast<int32_t>(c.lines.size()) - 1);
  }
}

// The real bound: a hundred thousand lines stay exactly as appended; the next one lets the
// oldest ten thousand go in one delete.
TEST(MessageLogTest, HundredThousandLinesStayAsAppended) {
  FakeDialogWindow window;
  MessageLog log(window);
  for (int i = 0; i < MessageLog::kMaxLines; ++i) log.Append("line " + std::to_string(i));
  ASSERT_EQ(window.GetListCount(kList), 100000);
  EXPECT_EQ(window.Lines(kList).front(), "line 0");
  EXPECT_EQ(window.CountCalls(Kind::kDeleteLines, kList), 0);

  log.Append("line 100000");
  const std::vector<std::string> lines = window.Lines(kList);
  ASSERT_EQ(lines.size(), 90002u);
  EXPECT_EQ(lines[0], "... 10000 earlier lines were left out of this list.");
  EXPECT_EQ(lines[1], "line 10000");
  EXPECT_EQ(lines.back(), "line 100000");
  EXPECT_EQ(window.CountCalls(Kind::kDeleteLines, kList), 1);
}

// A clear forgets the lines left out: the list starts over exactly as a fresh one.
TEST(MessageLogTest, ClearStartsOverWithoutANotice) {
  FakeDialogWindow window;
  MessageLog log(window, kList, 3, 1);
  for (int i = 0; i < 10; ++i) log.Append("old " + std::to_string(i));
  log.Clear();
  EXPECT_EQ(window.GetListCount(kList), 0);
  for (const char* text : {"a", "b", "c"}) log.Append(text);
  EXPECT_EQ(window.Lines(kList), (std::vector<std::string>{"a", "b", "c"}));
  log.Append("d");
  EXPECT_EQ(
      window.Lines(kList),
      (std::vector<std::string>{"... 1 earlier lines were left out of this list.", "b", "c", "d"}));
}

}  // namespace

}  // namespace tavrine
