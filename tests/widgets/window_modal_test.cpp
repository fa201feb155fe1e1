#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "tests/support/recording_events.h"

namespace tavrine {

namespace {

using Kind = RecordingEvents::Kind;

struct EndCase {
  const char* name;
  std::function<void(QtDialogWindow&)> end;
};

// DONE, Enter in an edit box and Escape end the modal run, and none reaches the logic.
TEST(WindowModalTest, RunModalInitialisesBeforeShowingAndEndsOnDoneEnterOrEscape) {
  const EndCase cases[] = {
      {"DONE",
       [](QtDialogWindow& w) { QTest::mouseClick(w.Control(ControlId::kDone), Qt::LeftButton); }},
      {"Enter in an edit box",
       [](QtDialogWindow& w) {
         QWidget* edit = w.Control(ControlId::kVehicleCount);
         edit->setFocus();
         QTest::keyClick(edit, Qt::Key_Return);
       }},
      {"Escape",
       [](QtDialogWindow& w) {
         QTest::keyClick(w.Control(ControlId::kOutputFileName), Qt::Key_Escape);
       }},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    QtDialogWindow window;
    RecordingEvents events;
    bool visibleAtInit = true;
    events.onInit = [&] { visibleAtInit = window.isVisible(); };
    bool shownModally = false;
    QTimer::singleShot(0, &window, [&] {
      shownModally = window.isVisible() && QApplication::activeModalWidget() == &window;
      c.end(window);
    });
    window.RunModal(events);
    EXPECT_FALSE(visibleAtInit);
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].kind, Kind::kInit);
  }
}

class MessageListTest : public testing::Test {
 protected:
  QListView* List() { return qobject_cast<QListView*>(window.Control(ControlId::kMessages)); }
  int Rows() { return List()->model()->rowCount(); }
  QString Line(int row) { return List()->model()->index(row, 0).data().toString(); }
  QStringList Lines() {
    QStringList lines;
    for (int row = 0; row < Rows(); ++row) lines.append(Line(row));
    return lines;
  }
  QtDialogWindow window;
};

TEST_F(MessageListTest, AppendsKeepOrderAndTheNewestLineEndsSelected) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  MessageLog log(window);
  for (const char* line : {"first", "", "  third  "}) log.Append(line);
  EXPECT_EQ(Lines(), (QStringList{"first", "", "  third  "}));
  QTRY_COMPARE(List()->currentIndex().row(), 2);
  EXPECT_EQ(List()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(MessageListTest, LongRunEndsWithTheLastLineSelectedAndInView) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  MessageLog log(window);
  const int lines = 20000;
  for (int i = 0; i < lines; ++i) log.Append("    Spawning " + std::to_string(i));
  EXPECT_EQ(Rows(), lines);
  QTRY_COMPARE(List()->currentIndex().row(), lines - 1);
  const QRect last = List()->visualRect(List()->currentIndex());
  EXPECT_TRUE(List()->viewport()->rect().contains(last));
}

TEST_F(MessageListTest, ClearLeavesNoLineAndNoSelection) {
  MessageLog log(window);
  for (const char* line : {"a", "b", "c"}) log.Append(line);
  QTRY_COMPARE(List()->currentIndex().row(), 2);
  log.Clear();
  EXPECT_EQ(Rows(), 0);
  QApplication::processEvents();
  EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
  log.Append("again");
  EXPECT_EQ(Lines(), QStringList{"again"});
}

// The message log's bound holds in the real list, line by line as in the in-memory window, both
// when lines reach the list at once and in the batches of a long command; the lines outlive the
// log that showed them.
TEST_F(MessageListTest, BoundedLogKeepsTheNewestLinesBelowTheNotice) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList expected = {
      "... 4 earlier lines were left out of this list.", "m4", "m5", "m6", "m7", "m8"};
  for (const bool batching : {false, true}) {
    SCOPED_TRACE(batching);
    {
      MessageLog log(window, ControlId::kMessages, 5, 2);
      log.Clear();
      if (batching) log.Batch();
      for (int i = 0; i < 9; ++i) log.Append("m" + std::to_string(i));
      log.EndBatch();
    }
    EXPECT_EQ(Lines(), expected);
    QTRY_COMPARE(List()->currentIndex().row(), 5);
  }
}

}  // namespace

}  // namespace tavrine
