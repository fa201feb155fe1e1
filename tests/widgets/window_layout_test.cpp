/*
 * Compares the finished window with the kFormControls table and with fixed expectations on
 * grouping, window flags, geometry and text fit. The fixture shows the window and waits until it
 * is exposed before each test, so that the layout has given the widgets their sizes. Tests then
 * look controls up by id and only read their properties; none sends input.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include "app/platform/control_ids.h"
#include "app/platform/form_controls.h"
#include "app/qt/qt_dialog_window.h"

namespace tavrine {

namespace {

// A null widget gives false for every kind, since qobject_cast passes null through. The switch has
// no default, which lets a compiler warn about a kind added to the enum but not handled here; the
// final return covers values outside it.
bool HasKind(QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit:
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::kPushButton:
      return qobject_cast<QPushButton*>(widget) != nullptr;
    case ControlKind::kRadio:
      return qobject_cast<QRadioButton*>(widget) != nullptr;
    case ControlKind::kSlider:
      return qobject_cast<QSlider*>(widget) != nullptr;
    case ControlKind::kList:
      return qobject_cast<QListView*>(widget) != nullptr;
  }
  return false;
}

class WindowLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    window.show();
    // Positions and sizes read before the window is exposed may not be those of the final layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QtDialogWindow window;
};

TEST_F(WindowLayoutTest, EveryControlHasItsIdAsObjectNameAndItsAccessibleName) {
  for (const FormControl& control : kFormControls) {
    SCOPED_TRACE(control.id);
    QWidget* widget = window.Control(control.id);
    // An ASSERT, because the lines below dereference the widget.
    ASSERT_NE(widget, nullptr);
    // The object name is the id in decimal. findChild returns the first match, so another widget
    // carrying the same name could make this fail too.
    EXPECT_EQ(widget, window.findChild<QWidget*>(QString::number(control.id)));
    EXPECT_TRUE(HasKind(widget, control.kind));
    EXPECT_EQ(widget->accessibleName(), QString::fromUtf8(control.label));
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // text() keeps any "&" shortcut marker, so a marker present only on the button or only in
      // the table counts as a difference.
      EXPECT_EQ(button->text(), QString::fromUtf8(control.label));
    }
  }
}

TEST_F(WindowLayoutTest, EveryEditBoxIsTheBuddyOfItsLabel) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  for (const FormControl& control : kFormControls) {
    if (control.kind != ControlKind::kEdit) continue;
    SCOPED_TRACE(control.label);
    QWidget* edit = window.Control(control.id);
    // The label is searched by its buddy and only then compared by text. A label with the right
    // words that is tied to another box therefore fails.
    const auto label = std::find_if(labels.begin(), labels.end(), [edit](QLabel* candidate) {
      return candidate->buddy() == edit;
    });
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->text(), QString::fromUtf8(control.label));
  }
}

TEST_F(WindowLayoutTest, GroupsAndHeadingsCarryTheirTexts) {
  QStringList titles;
  for (const QGroupBox* group : window.findChildren<QGroupBox*>()) titles.append(group->title());
  // Sorting makes the comparison independent of the order in which the groups were created. The
  // two untitled groups sort first, and the exact list also fails on an additional group.
  titles.sort();
  EXPECT_EQ(titles, (QStringList{"", "", "Specify DATA BASE PARAMETERS",
                                 "Specify Vehicle NUMBER and GEOGRAPHIC DISTRIBUTION",
                                 "Specify Vehicle TYPE DISTRIBUTION"}));
  // Counts the labels by text. value() gives 0 for a text that no label has, so a lost heading
  // shows up as 0 against the expected number.
  QMap<QString, int> headings;
  for (const QLabel* label : window.findChildren<QLabel*>()) ++headings[label->text()];
  EXPECT_EQ(headings.value("Specify Vehicle CONDITION"), 1);
  EXPECT_EQ(headings.value("MIN"), 2);
  EXPECT_EQ(headings.value("MAX"), 2);
}

TEST_F(WindowLayoutTest, FuelAndDamageControlsShareTheirUntitledGroup) {
  // Each row holds four ids, but five fuel controls are checked; the fifth, kFuelMax, is compared
  // after the loop.
  const int groups[][4] = {
      {ControlId::kNoFuel, ControlId::kRandomFuel, ControlId::kFullFuel, ControlId::kFuelMin},
      {ControlId::kRandomDamage, ControlId::kNotDamaged, ControlId::kDamageMin,
       ControlId::kDamageMax}};
  for (const auto& ids : groups) {
    // The first control's parent is the reference for the rest of its row.
    QWidget* parent = window.Control(ids[0])->parentWidget();
    EXPECT_TRUE(qobject_cast<QGroupBox*>(parent) != nullptr);
    for (int id : ids) EXPECT_EQ(window.Control(id)->parentWidget(), parent) << id;
  }
  EXPECT_EQ(window.Control(ControlId::kFuelMax)->parentWidget(),
            window.Control(ControlId::kFuelMin)->parentWidget());
  // Without this check, a single group holding both the fuel and the damage controls would pass.
  EXPECT_NE(window.Control(ControlId::kNoFuel)->parentWidget(),
            window.Control(ControlId::kRandomDamage)->parentWidget());
}

TEST_F(WindowLayoutTest, WindowHasCaptionIconDefaultButtonAndNoCloseBox) {
  EXPECT_EQ(window.windowTitle(), "Vehicle Tavrine");
  EXPECT_FALSE(window.windowIcon().isNull());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  auto* done = qobject_cast<QPushButton*>(window.Control(ControlId::kDone));
  // A dialog presses its default button when Enter is pressed, so this decides what Enter does.
  EXPECT_TRUE(done->isDefault());
}

TEST_F(WindowLayoutTest, ShowMapStandsInTheBottomRowBetweenClearAndDone) {
  // geometry() is relative to the parent widget, so these comparisons need the three buttons to
  // share one parent.
  const QRect clear = window.Control(ControlId::kClearAndReset)->geometry();
  const QRect showMap = window.Control(ControlId::kShowMap)->geometry();
  const QRect done = window.Control(ControlId::kDone)->geometry();
  // QRect::right() is the last pixel inside the rectangle: a button 10 wide at x 0 has right 9.
  // The strict comparison thus lets the next one start at 10, touching but not overlapping.
  EXPECT_LT(clear.right(), showMap.left());
  EXPECT_LT(showMap.right(), done.left());
  EXPECT_EQ(showMap.center().y(), done.center().y());
  EXPECT_EQ(showMap.center().y(), clear.center().y());
  EXPECT_FALSE(qobject_cast<QPushButton*>(window.Control(ControlId::kShowMap))->isDefault());
}

TEST_F(WindowLayoutTest, SlidersAreVerticalWithTicksBothSidesAndLowestValueOnTop) {
  for (int id :
       {ControlId::kFuelMin, ControlId::kFuelMax, ControlId::kDamageMin, ControlId::kDamageMax}) {
    auto* slider = qobject_cast<QSlider*>(window.Control(id));
    EXPECT_EQ(slider->orientation(), Qt::Vertical) << id;
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksBothSides) << id;
    // A vertical QSlider puts its minimum at the bottom unless its appearance is inverted.
    EXPECT_TRUE(slider->invertedAppearance()) << id;
  }
}

TEST_F(WindowLayoutTest, MessageListSpansTheFullWidthWithAVerticalScrollBarOnly) {
  auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
  EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // Both an always visible bar and one shown as needed pass.
  EXPECT_NE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // With uniform sizes the view can measure one row and reuse its height, which keeps long lists
  // fast.
  EXPECT_TRUE(list->uniformItemSizes());
  for (int id : {ControlId::kDistributionPath, ControlId::kOutputFileName}) {
    EXPECT_GT(list->width(), window.Control(id)->width()) << id;
  }
}

TEST_F(WindowLayoutTest, NothingIsCutOffAtTheDefaultFont) {
  const QRect inside = window.rect();
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    // Hidden widgets are left out because a layout need not have given them a usable size.
    if (!widget->isVisible() || widget->parentWidget() == nullptr) continue;
    // Only labels, buttons and group boxes are checked. Edit boxes and the list scroll their
    // content, so text longer than the widget is normal there.
    if (qobject_cast<QLabel*>(widget) == nullptr &&
        qobject_cast<QAbstractButton*>(widget) == nullptr &&
        qobject_cast<QGroupBox*>(widget) == nullptr) {
      continue;
    }
    SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->accessibleName().toStdString());
    // Widgets may be nested, so the corner is translated to window coordinates first: a label at
    // (5, 8) in a group at (10, 20) is tested at (15, 28).
    const QRect onWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(inside.contains(onWindow));
    EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
    // Push buttons ask for a style minimum beyond their text; the small "+" and "-" need not
    // reach it, only fit their text.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
      const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      // If the text is 8 pixels wide and the style's margin is 6, the button must be at least 14
      // wide. Its height was already held to the full size hint above.
      EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + margin);
    } else {
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
    }
  }
}

}  // namespace

}  // namespace tavrine
