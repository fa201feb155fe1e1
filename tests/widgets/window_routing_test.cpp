#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "tests/support/recording_events.h"
#include "tests/widgets/slider_handle.h"

namespace tavrine {

namespace {

using Kind = RecordingEvents::Kind;
using Event = RecordingEvents::Event;

const int kEditIds[] = {ControlId::kDistributionPath,
                        ControlId::kVehicleCount,
                        ControlId::kXMin,
                        ControlId::kXMax,
                        ControlId::kYMin,
                        ControlId::kYMax,
                        ControlId::kStartingObjectId,
                        ControlId::kObjectUidDigits,
                        ControlId::kOutputFileName};
const int kClickIds[] = {ControlId::kSelect,     ControlId::kResetRanges,  ControlId::kNoFuel,
                         ControlId::kRandomFuel, ControlId::kFullFuel,     ControlId::kRandomDamage,
                         ControlId::kNotDamaged, ControlId::kPlus,         ControlId::kMinus,
                         ControlId::kBuildSql,   ControlId::kClearAndReset};
const int kSliderIds[] = {ControlId::kFuelMin, ControlId::kFuelMax, ControlId::kDamageMin,
                          ControlId::kDamageMax};

class WindowRoutingTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Initialise(events);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    events.events.clear();
  }

  QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(window.Control(id)); }
  QSlider* Slider(int id) { return qobject_cast<QSlider*>(window.Control(id)); }

  std::vector<Event> TextChanges(int id, int count) {
    return std::vector<Event>(static_cast<std::size_t>(count), Event{Kind::kTextChanged, id});
  }

  RecordingEvents events;
  QtDialogWindow window;
};

TEST_F(WindowRoutingTest, TypingReportsEveryKeystrokeOfEveryEditBox) {
  for (int id : kEditIds) {
    events.events.clear();
    QTest::keyClicks(Edit(id), "12a");
    EXPECT_EQ(events.events, TextChanges(id, 3)) << id;
    EXPECT_EQ(window.GetControlText(id, 60), "12a");
  }
}

TEST_F(WindowRoutingTest, ProgramSetTextIsNotReportedEvenWhenItChanges) {
  for (int id : kEditIds) {
    window.SetControlText(id, "first");
    window.SetControlText(id, "first");
    window.SetControlText(id, "");
  }
  EXPECT_TRUE(events.events.empty());
  QTest::keyClicks(Edit(ControlId::kVehicleCount), "4");
  EXPECT_EQ(events.events, TextChanges(ControlId::kVehicleCount, 1));
}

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
  edit->undo();
  EXPECT_EQ(events.events, TextChanges(id, 1));
  EXPECT_EQ(window.GetControlText(id, 60), "");

  events.events.clear();
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  ASSERT_NE(accessible, nullptr);
  accessible->setText(QAccessible::Value, "assisted");
  EXPECT_EQ(events.events, TextChanges(id, 1));
  EXPECT_EQ(window.GetControlText(id, 60), "assisted");
}

// The logic clamps a typed value by setting the box's text from inside the box's own handler;
// that set must not come back as another change.
TEST_F(WindowRoutingTest, TextSetFromInsideTheHandlerReplacesTheTypedTextQuietly) {
  const int id = ControlId::kVehicleCount;
  events.onTextChanged = [this](int changed) {
    if (window.GetControlText(changed, 20) != "50") window.SetControlText(changed, "50");
  };
  QTest::keyClicks(Edit(id), "9");
  EXPECT_EQ(window.GetControlText(id, 20), "50");
  EXPECT_EQ(events.events, TextChanges(id, 1));
  QTest::keyClicks(Edit(id), "1");
  EXPECT_EQ(window.GetControlText(id, 20), "50");
  EXPECT_EQ(events.events, TextChanges(id, 2));
}

TEST_F(WindowRoutingTest, ClicksReportTheirButtonOrRadio) {
  for (int id : kClickIds) {
    events.events.clear();
    QTest::mouseClick(window.Control(id), Qt::LeftButton);
    EXPECT_EQ(events.events, (std::vector<Event>{{Kind::kClicked, id}})) << id;
  }
}

TEST_F(WindowRoutingTest, DisabledControlsReportNothing) {
  for (int id : kClickIds) window.EnableControl(id, false);
  for (int id : kEditIds) window.EnableControl(id, false);
  for (int id : kClickIds) {
    EXPECT_FALSE(window.IsControlEnabled(id));
    QTest::mouseClick(window.Control(id), Qt::LeftButton);
  }
  for (int id : kEditIds) QTest::keyClicks(Edit(id), "1");
  EXPECT_TRUE(events.events.empty());
  window.EnableControl(ControlId::kSelect, true);
  EXPECT_TRUE(window.IsControlEnabled(ControlId::kSelect));
}

TEST_F(WindowRoutingTest, SliderReleaseIsReportedAndSettingAPositionIsNot) {
  for (int id : kSliderIds) {
    window.SetSliderRange(id, 0, 100);
    window.SetSliderPosition(id, 30);
    EXPECT_EQ(window.GetSliderPosition(id), 30);
  }
  EXPECT_TRUE(events.events.empty());
  for (int id : kSliderIds) {
    QSlider* slider = Slider(id);
    const QPoint handle = SliderHandleCentre(*slider);
    events.events.clear();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_TRUE(slider->isSliderDown()) << id;
    EXPECT_TRUE(events.events.empty());
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle);
    EXPECT_EQ(events.events, (std::vector<Event>{{Kind::kSliderReleased, id}})) << id;
    EXPECT_EQ(window.GetSliderPosition(id), 30);
  }
}

TEST_F(WindowRoutingTest, SliderHandleStandsHigherForLowerValues) {
  for (int id : kSliderIds) {
    window.SetSliderRange(id, 10, 90);
    window.SetSliderPosition(id, 10);
    const int top = SliderHandleCentre(*Slider(id)).y();
    window.SetSliderPosition(id, 90);
    const int bottom = SliderHandleCentre(*Slider(id)).y();
    EXPECT_LT(top, bottom) << id;
  }
}

TEST_F(WindowRoutingTest, DraggingAHandleMovesItAndReportsOneRelease) {
  for (int id : kSliderIds) {
    window.SetSliderRange(id, 0, 100);
    window.SetSliderPosition(id, 100);
    events.events.clear();
    QSlider* slider = Slider(id);
    DragSliderHandle(*slider, QPoint(slider->width() / 2, 0));
    EXPECT_EQ(window.GetSliderPosition(id), 0) << id;
    EXPECT_EQ(events.events, (std::vector<Event>{{Kind::kSliderReleased, id}})) << id;
  }
}

}  // namespace

}  // namespace tavrine
