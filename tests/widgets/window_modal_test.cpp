/*
 * Exercises the modal run and the message list in a real window. RunModal blocks until the window
 * closes, so the action that ends it is queued on a zero timer beforehand and fires inside the
 * modal loop. The list test needs no modal run: it appends through MessageLog and then lets the
 * event loop catch up.
 */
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

// One way for a user to end the modal run, with the name that a failure prints.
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
    // Starts as true so that the test also fails if the init callback is never called;
    // shownModally starts as false for the same reason.
    bool visibleAtInit = true;
    events.onInit = [&] { visibleAtInit = window.isVisible(); };
    bool shownModally = false;
    // The state is noted before c.end, because afterwards the window may already be hidden.
    QTimer::singleShot(0, &window, [&] {
      shownModally = window.isVisible() && QApplication::activeModalWidget() == &window;
      c.end(window);
    });
    window.RunModal(events);
    EXPECT_FALSE(visibleAtInit);
    EXPECT_TRUE(shownModally);
    EXPECT_FALSE(window.isVisible());
    // Exactly one event, the init, may be recorded; any event from the closing action would raise
    // the count. The ASSERT also guards the index below.
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].kind, RecordingEvents::Kind::kInit);
  }
}

// A long run scrolls the list with it: the newest line ends selected and in view.
TEST(MessageListTest, LongRunEndsWithTheLastLineSelectedAndInView) {
  QtDialogWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
  MessageLog log(window);
  const int lines = 20000;
  for (int i = 0; i < lines; ++i) log.Append("    Spawning " + std::to_string(i));
  EXPECT_EQ(list->model()->rowCount(), lines);
  // The rows are in the model at once, but the selection follows through queued events.
  // QTRY_COMPARE therefore processes events and retries until the rows match or its time runs out.
  QTRY_COMPARE(list->currentIndex().row(), lines - 1);
  const QRect last = list->visualRect(list->currentIndex());
  // Both rectangles are in viewport coordinates, and the whole row must fit, so a partly visible
  // last line fails.
  EXPECT_TRUE(list->viewport()->rect().contains(last));
}

}  // namespace

}  // namespace tavrine
