#include "app/message_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/fake_dialog_window.h"

namespace tavrine {

namespace {

constexpr int kList = ControlId::kMessages;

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

TEST(MessageLogTest, ClearEmptiesTheListAndSelectsNothing) {
  for (int count : {0, 1, 4}) {
    SCOPED_TRACE(count);
    FakeDialogWindow window;
    MessageLog log(window);
    for (int i = 0; i < count; ++i) log.Append("line " + std::to_string(i));
    log.Clear();
    EXPECT_EQ(window.Lines(kList), std::vector<std::string>{});
    EXPECT_EQ(window.SelectedLine(kList), -1);
    log.Append("after");
    EXPECT_EQ(window.Lines(kList), std::vector<std::string>{"after"});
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
    EXPECT_EQ(window.Lines(kList), std::vector<std::string>{text.substr(0, c.shown)});
  }
}

// A list with room for 5 lines that lets 2 go at a time: every count of appends from the bound
// on, the newest lines in order, the notice first, the newest line selected; alike when the lines
// reach the window at once and in the batches of a long command (the window checks that no line
// it was shown changed without being said to).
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
  for (const bool batching : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.appended << (batching ? " in a batch" : " at once"));
      FakeDialogWindow window;
      MessageLog log(window, kList, 5, 2);
      if (batching) log.Batch();
      for (int i = 0; i < c.appended; ++i) log.Append("m" + std::to_string(i));
      log.EndBatch();
      EXPECT_EQ(window.Lines(kList), c.lines);
      EXPECT_EQ(window.SelectedLine(kList), static_cast<int32_t>(c.lines.size()) - 1);
    }
  }
}

// The real bound: a hundred thousand lines stay exactly as appended, each one handed to the
// window alone; the next one lets the oldest ten thousand go, and the window is shown the list
// anew once.
TEST(MessageLogTest, HundredThousandLinesStayAsAppended) {
  FakeDialogWindow window;
  MessageLog log(window);
  for (int i = 0; i < MessageLog::kMaxLines; ++i) log.Append("line " + std::to_string(i));
  const std::vector<std::string> all = window.Lines(kList);
  ASSERT_EQ(all.size(), 100000u);
  EXPECT_EQ(all.front(), "line 0");
  EXPECT_EQ(all.back(), "line 99999");
  for (const FakeDialogWindow::Call& call : window.Calls()) {
    ASSERT_EQ(call.value, call.value2 - 1) << "only the new line is new";
  }
  window.ClearCalls();

  log.Append("line 100000");
  const std::vector<std::string> lines = window.Lines(kList);
  ASSERT_EQ(lines.size(), 90002u);
  EXPECT_EQ(lines[0], "... 10000 earlier lines were left out of this list.");
  EXPECT_EQ(lines[1], "line 10000");
  EXPECT_EQ(lines.back(), "line 100000");
  ASSERT_EQ(window.Calls().size(), 1u);
  EXPECT_EQ(window.Calls()[0].value, 0);
}

// While a long command runs, its lines reach the window a few times a second, at the progress
// reports; all of them when it ends, after which each line goes at once again.
TEST(MessageLogTest, BatchShowsTheNewLinesEvery250msAndAllAtTheEnd) {
  std::chrono::steady_clock::time_point now{};
  FakeDialogWindow window;
  MessageLog log(window, kList, MessageLog::kMaxLines, MessageLog::kDroppedAtOnce,
                 [&now] { return now; });
  log.Append("before");
  window.ClearCalls();
  const auto advance = [&now](int ms) { now += std::chrono::milliseconds(ms); };

  log.Batch();
  log.Append("a");
  log.Append("b");
  advance(249);
  log.Batch();
  EXPECT_EQ(window.Lines(kList), std::vector<std::string>{"before"});
  advance(1);
  log.Batch();
  EXPECT_EQ(window.Lines(kList), (std::vector<std::string>{"before", "a", "b"}));
  EXPECT_EQ(window.SelectedLine(kList), 2);
  log.Append("c");
  advance(300);
  log.Batch();  // the interval counts from the last showing
  EXPECT_EQ(window.Lines(kList).size(), 4u);
  log.Append("d");
  advance(100);
  log.Batch();
  EXPECT_EQ(window.Lines(kList).size(), 4u);
  log.EndBatch();
  EXPECT_EQ(window.Lines(kList), (std::vector<std::string>{"before", "a", "b", "c", "d"}));
  log.Append("e");
  EXPECT_EQ(window.Lines(kList).back(), "e");

  std::vector<int64_t> from;
  for (const FakeDialogWindow::Call& call : window.Calls()) from.push_back(call.value);
  EXPECT_EQ(from, (std::vector<int64_t>{1, 3, 4, 5}));
}

// A clear forgets the lines left out: the list starts over exactly as a fresh one.
TEST(MessageLogTest, ClearStartsOverWithoutANotice) {
  FakeDialogWindow window;
  MessageLog log(window, kList, 3, 1);
  for (int i = 0; i < 10; ++i) log.Append("old " + std::to_string(i));
  log.Clear();
  EXPECT_EQ(window.Lines(kList), std::vector<std::string>{});
  for (const char* text : {"a", "b", "c"}) log.Append(text);
  EXPECT_EQ(window.Lines(kList), (std::vector<std::string>{"a", "b", "c"}));
  log.Append("d");
  EXPECT_EQ(
      window.Lines(kList),
      (std::vector<std::string>{"... 1 earlier lines were left out of this list.", "b", "c", "d"}));
}

}  // namespace

}  // namespace tavrine
