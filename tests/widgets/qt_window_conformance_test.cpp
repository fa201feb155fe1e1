// The Qt window keeps the window contract.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <string>

#include "app/qt/qt_dialog_window.h"
#include "tests/support/dialog_window_conformance.h"
#include "tests/widgets/typing.h"

namespace tavrine {

namespace {

struct QtWindowDriver {
  QtWindowDriver() {
    window.Initialise(events);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  DialogWindow& Window() { return window; }

  // Replaces what the box holds, key by key, as the operator does.
  void Type(int id, const std::u16string& text) {
    auto* edit = qobject_cast<QLineEdit*>(window.Control(id));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    TypeCharacters(edit, QString::fromStdU16String(text));
  }

  void Click(int id) { QTest::mouseClick(window.Control(id), Qt::LeftButton); }

  std::u16string Shown(int id) {
    QWidget* control = window.Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdU16String();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      return button->text().toStdU16String();
    }
    return {};
  }

  std::u16string LastListLine(int id) {
    auto* list = qobject_cast<QListView*>(window.Control(id));
    const int rows = list->model()->rowCount();
    return rows == 0 ? std::u16string()
                     : list->model()->index(rows - 1, 0).data().toString().toStdU16String();
  }

  RecordingEvents events;
  QtDialogWindow window;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, DialogWindowConformance, QtWindowDriver);

}  // namespace tavrine
