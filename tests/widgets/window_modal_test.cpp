#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <functional>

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
TEST(WindowModalTest, runModal_initialisesBeforeShowingAndEndsOnDoneEnterOrEscape) {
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
  QString Line(int row) { return List()->model()->index(row, 0).data().toString(); }
  // Each append selects its line, as the message log does.
  void Append(const std::u16string& line) {
    window.AppendListLine(ControlId::kMessages, line);
    window.SelectListLine(ControlId::kMessages, window.GetListCount(ControlId::kMessages) - 1);
  }
  QtDialogWindow window;
};

TEST_F(MessageListTest, appends_keepOrderAndTheNewestLineEndsSelected) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const auto* line : {u"first", u"", u"  third  "}) Append(line);
  EXPECT_EQ(window.GetListCount(ControlId::kMessages), 3);
  EXPECT_EQ(Line(0), "first");
  EXPECT_EQ(Line(1), "");
  EXPECT_EQ(Line(2), "  third  ");
  QTRY_COMPARE(List()->currentIndex().row(), 2);
  EXPECT_EQ(List()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(MessageListTest, longRun_endsWithTheLastLineSelectedAndInView) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int lines = 20000;
  for (int i = 0; i < lines; ++i) Append(u"    Spawning " + QString::number(i).toStdU16String());
  EXPECT_EQ(window.GetListCount(ControlId::kMessages), lines);
  QTRY_COMPARE(List()->currentIndex().row(), lines - 1);
  const QRect last = List()->visualRect(List()->currentIndex());
  EXPECT_TRUE(List()->viewport()->rect().contains(last));
}

TEST_F(MessageListTest, delete_removesOneLineAndIgnoresIndicesOutside) {
  for (const auto* line : {u"a", u"b", u"c"}) Append(line);
  struct Case {
    int32_t index;
    int32_t countAfter;
  };
  for (const Case c :
       {Case{3, 3}, Case{-1, 3}, Case{1, 2}, Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{0, 0}}) {
    window.DeleteListLine(ControlId::kMessages, c.index);
    EXPECT_EQ(window.GetListCount(ControlId::kMessages), c.countAfter) << c.index;
  }
  Append(u"again");
  EXPECT_EQ(Line(0), "again");
}

// The clear of the message log: from one past the end down to the first line.
TEST_F(MessageListTest, clearingFromTheEnd_leavesNoLineAndNoSelection) {
  for (const auto* line : {u"a", u"b", u"c"}) Append(line);
  QTRY_COMPARE(List()->currentIndex().row(), 2);
  for (int32_t i = window.GetListCount(ControlId::kMessages); i >= 0; --i) {
    window.DeleteListLine(ControlId::kMessages, i);
  }
  EXPECT_EQ(window.GetListCount(ControlId::kMessages), 0);
  EXPECT_TRUE(List()->selectionModel()->selectedRows().isEmpty());
}

// The message log's bound holds in the real list, line by line as in the in-memory window, both
// when lines reach the model at once and while a long command batches them.
TEST_F(MessageListTest, boundedLog_keepsTheNewestLinesBelowTheNotice) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const bool batching : {false, true}) {
    SCOPED_TRACE(batching);
    MessageLog log(window, ControlId::kMessages, 5, 2);
    log.Clear();
    if (batching) window.ReportProgress(0, 9);
    for (int i = 0; i < 9; ++i) log.Append("m" + std::to_string(i));
    EXPECT_EQ(window.GetListCount(ControlId::kMessages), 6);
    if (batching) window.EndProgress();
    const QStringList expected = {
        "... 4 earlier lines were left out of this list.", "m4", "m5", "m6", "m7", "m8"};
    QStringList shown;
    for (int row = 0; row < List()->model()->rowCount(); ++row) shown.append(Line(row));
    EXPECT_EQ(shown, expected);
    QTRY_COMPARE(List()->currentIndex().row(), 5);
  }
}

}  // namespace

}  // namespace tavrine
