// Texts cross the window seam as UTF-8: the window shows them as their characters and hands the
// operator's text back as UTF-8, cut at whole characters.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "tests/support/screen_text_cases.h"
#include "tests/widgets/typing.h"

namespace tavrine {

namespace {

// Checks the text path through a real Qt window with no dialog logic behind it. Each test puts
// UTF-8 in through SetControlText, the message log or simulated keys, then compares two views: the
// widget's own QString, and the bytes GetControlText returns. Checking both catches a conversion
// that garbles the screen yet still round-trips. The window must be exposed before keys are sent.
class WindowTextTest : public testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(window.Control(id)); }

  QString LastMessage() {
    auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
    const int rows = list->model()->rowCount();
    // With no rows the last index would be -1, so an empty list gives a null QString.
    return rows == 0 ? QString() : list->model()->index(rows - 1, 0).data().toString();
  }

  // Replaces what the box holds, key by key, as the operator does.
  void Type(int id, const QString& text) {
    QLineEdit* edit = Edit(id);
    edit->setFocus();
    // Select-all makes the first typed character replace the old text; an empty `text` would leave
    // it in place.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    TypeCharacters(edit, text);
  }

  QtDialogWindow window;
  // Declared after `window`, which it refers to, so it is destroyed first.
  MessageLog log{window};
};

TEST_F(WindowTextTest, programText_showsItsCharactersAndReadsBackUnchanged) {
  for (const ShownCase& c : ShownCases()) {
    SCOPED_TRACE(c.utf8);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, c.utf8);
      EXPECT_EQ(window.GetControlText(id, 256), c.utf8) << id;
    }
    EXPECT_EQ(Edit(ControlId::kDistributionPath)->text(), QString::fromStdU16String(c.shown));
    EXPECT_EQ(qobject_cast<QPushButton*>(window.Control(ControlId::kBuildSql))->text(),
              QString::fromStdU16String(c.shown));
    log.Append(c.utf8);
    EXPECT_EQ(LastMessage(), QString::fromStdU16String(c.shown));
  }
}

TEST_F(WindowTextTest, typedText_readsBackAsUtf8) {
  const int id = ControlId::kOutputFileName;
  window.SetControlText(id, "Caf\xC3\xA9");
  // Called without Type's select-all, so the ü joins the existing text instead of replacing it.
  TypeCharacters(Edit(id), QString::fromUtf8("ü"));
  EXPECT_EQ(window.GetControlText(id, 60), "Caf\xC3\xA9\xC3\xBC");

  Type(id, QString::fromUtf8("Fahrzeugé 🚗"));
  EXPECT_EQ(window.GetControlText(id, 60), "Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97");
}

TEST_F(WindowTextTest, getControlText_keepsAtMostCapacityMinusOneWholeCharacters) {
  const int id = ControlId::kOutputFileName;
  for (const CapacityCase& c : CapacityCases()) {
    window.SetControlText(id, c.utf8);
    EXPECT_EQ(window.GetControlText(id, c.capacity), c.expected) << c.utf8 << " " << c.capacity;
  }
  Type(id, QString::fromUtf8("é🚗é"));
  // Capacity counts characters, not bytes or UTF-16 units: 3 leaves room for two, é (2 bytes) and
  // the car (4 bytes, a surrogate pair in Qt), and 4 admits the last é.
  EXPECT_EQ(window.GetControlText(id, 3), "\xC3\xA9\xF0\x9F\x9A\x97");
  EXPECT_EQ(window.GetControlText(id, 4), "\xC3\xA9\xF0\x9F\x9A\x97\xC3\xA9");
}

}  // namespace

}  // namespace tavrine
