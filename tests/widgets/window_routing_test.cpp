// What the Qt window does beyond the window contract that every window keeps
// (tests/support/dialog_window_conformance.h): changes of a box other than typing, and where its
// sliders' handles stand and go.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <vector>

#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "tests/support/form_control_ids.h"
#include "tests/support/recording_events.h"
#include "tests/widgets/slider_handle.h"

namespace tavrine {

namespace {

// Gives each test an initialised, visible window with an empty event record, so the tests can
// compare the whole record with what their own action should cause.
class WindowRoutingTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Drops what initialising and showing the window recorded.
    events.events.clear();
  }

  QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(window.Control(id)); }
  QSlider* Slider(int id) { return qobject_cast<QSlider*>(window.Control(id)); }

  // Builds the expected record of `count` text changes of one control. Comparing whole vectors
  // catches a missing report as well as a doubled one.
  std::vector<RecordingEvents::Event> TextChanges(int id, int count) {
    return std::vector<RecordingEvents::Event>(
        static_cast<std::size_t>(count),
        RecordingEvents::Event{RecordingEvents::Kind::kTextChanged, id});
  }

  // Declared before the window so that it outlives it.
  RecordingEvents events;
  QtDialogWindow window;
};

// Paste, undo and assistive tools change the text without textEdited; each must still run the
// box's handler.
TEST_F(WindowRoutingTest, ChangesOtherThanTypingAreReportedOnce) {
  const int id = ControlId::kOutputFileName;
  QLineEdit* edit = Edit(id);
  edit->setFocus();

  QApplication::clipboard()->setText("pasted");
  edit->paste();
  EXPECT_EQ(events.events, TextChanges(id, 1));
  EXPECT_EQ(window.GetControlText(id, 60), "pasted");

  events.events.clear();
  // The box was empty before the paste, so a single undo must bring back the empty text, and that
  // counts as a change of its own.
  edit->undo();
  EXPECT_EQ(events.events, TextChanges(id, 1));
  EXPECT_EQ(window.GetControlText(id, 60), "");

  events.events.clear();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(accessible, nullptr);
  // Sets the value through Qt's accessibility interface, the route a screen reader or similar tool
  // takes, without any key event.
  accessible->setText(QAccessible::Value, "assisted");
  EXPECT_EQ(events.events, TextChanges(id, 1));
  EXPECT_EQ(window.GetControlText(id, 60), "assisted");
}

TEST_F(WindowRoutingTest, SliderHandleStandsHigherForLowerValues) {
  for (int id : FormControlIdsOf({ControlKind::kSlider})) {
    window.SetSliderRange(id, 10, 90);
    window.SetSliderPosition(id, 10);
    const int top = SliderHandleCentre(*Slider(id)).y();
    window.SetSliderPosition(id, 90);
    const int bottom = SliderHandleCentre(*Slider(id)).y();
    // y grows downwards, so the handle at 10 must have a smaller y than the one at 90.
    EXPECT_LT(top, bottom) << id;
  }
}

TEST_F(WindowRoutingTest, DraggingAHandleMovesItAndReportsOneRelease) {
  for (int id : FormControlIdsOf({ControlKind::kSlider})) {
    window.SetSliderRange(id, 0, 100);
    // Starting at the maximum puts the handle at the bottom, so the drag covers the whole travel
    // from 100 to 0.
    window.SetSliderPosition(id, 100);
    // Cleared inside the loop, so that neither the setup calls above nor the previous slider's
    // release count.
    events.events.clear();
    QSlider* slider = Slider(id);
    // y 0 lies above the centre of the handle even at its topmost place; the slider clamps to its
    // minimum, so the result is exactly 0.
    DragSliderHandle(*slider, QPoint(slider->width() / 2, 0));
    EXPECT_EQ(window.GetSliderPosition(id), 0) << id;
    // The value changes on the way must not be recorded; only the release is.
    EXPECT_EQ(events.events,
              (std::vector<RecordingEvents::Event>{{RecordingEvents::Kind::kSliderReleased, id}}))
        << id;
  }
}

}  // namespace

}  // namespace tavrine
