// The Qt window keeps the window contract.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "app/qt/qt_dialog_window.h"
#include "tests/support/dialog_window_conformance.h"
#include "tests/widgets/slider_handle.h"
#include "tests/widgets/typing.h"

namespace tavrine {

namespace {

// Lets the shared typed suite drive a QtDialogWindow. Input arrives as Qt key and mouse events,
// and results are read from the widgets themselves, so an error in the window's own getters cannot
// hide one in what is shown.
struct QtWindowDriver {
  QtWindowDriver() {
    window.Initialise(events);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  DialogWindow& Window() { return window; }

  void Type(int id, const std::u16string& text) {
    QWidget* edit = window.Control(id);
    edit->setFocus();
    // Ctrl+A selects the old text, so the first typed character replaces it. With an empty text
    // nothing is typed and the old content stays, merely selected.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    TypeCharacters(edit, QString::fromStdU16String(text));
  }

  void Click(int id) { QTest::mouseClick(window.Control(id), Qt::LeftButton); }

  void ReleaseSlider(int id, int32_t position) {
    // The target point is computed before the drag begins, and by then HandleCentreAt has put the
    // slider back at its old value.
    auto& slider = *qobject_cast<QSlider*>(window.Control(id));
    DragSliderHandle(slider, HandleCentreAt(slider, position));
  }

  bool ShownEnabled(int id) { return window.Control(id)->isEnabled(); }

  std::u16string Shown(int id) {
    QWidget* control = window.Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdU16String();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      return button->text().toStdU16String();
    }
    // A control that is neither a line edit nor a button gives the same empty string as an empty
    // box.
    return {};
  }

  std::vector<std::u16string> ListLines(int id) {
    const QAbstractItemModel& model = *List(id).model();
    std::vector<std::u16string> lines;
    for (int row = 0; row < model.rowCount(); ++row) {
      lines.push_back(model.index(row, 0).data().toString().toStdU16String());
    }
    return lines;
  }

  // The list selects its newest line once the events queued with the lines have run.
  int SelectedLine(int id) {
    QCoreApplication::processEvents();
    const QModelIndexList selected = List(id).selectionModel()->selectedRows();
    if (selected.isEmpty()) return -1;
    // -1 means that no row is selected and -2 that several are, so neither can be mistaken for a
    // row number.
    return selected.size() == 1 ? selected.front().row() : -2;
  }

  QListView& List(int id) { return *qobject_cast<QListView*>(window.Control(id)); }

  // Where the handle's centre stands at `position`: found by putting the handle there a moment,
  // quietly.
  static QPoint HandleCentreAt(QSlider& slider, int32_t position) {
    // With signals blocked, the two setValue calls below do not reach whatever listens to the
    // slider. setValue clamps to the range, so a position beyond it yields the centre at the
    // nearest end.
    const QSignalBlocker quiet(slider);
    const int kept = slider.value();
    slider.setValue(position);
    const QPoint centre = SliderHandleCentre(slider);
    slider.setValue(kept);
    return centre;
  }

  // Declared before the window, so it is destroyed after it and stays valid for as long as the
  // window exists.
  RecordingEvents events;
  QtDialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, DialogWindowConformance, QtWindowDriver);

}  // namespace tavrine
