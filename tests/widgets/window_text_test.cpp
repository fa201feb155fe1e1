// The logic's texts are bytes, one code unit per byte; the window shows them as UTF-8 where they
// are UTF-8 and hands the operator's text back as UTF-8 bytes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/message_log.h"
#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "app/window_text.h"
#include "config/text_conversion.h"
#include "tests/support/screen_text_cases.h"
#include "tests/widgets/typing.h"

namespace tavrine {

namespace {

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
    return rows == 0 ? QString() : list->model()->index(rows - 1, 0).data().toString();
  }

  // Replaces what the box holds, key by key, as the operator does.
  void Type(int id, const QString& text) {
    QLineEdit* edit = Edit(id);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    TypeCharacters(edit, text);
  }

  QtDialogWindow window;
  MessageLog log{window};
};

TEST_F(WindowTextTest, programText_showsAsUtf8OrElseLatin1AndReadsBackUnchanged) {
  for (const ShownCase& c : ShownCases()) {
    SCOPED_TRACE(c.bytes);
    const std::u16string units = NarrowToWide(c.bytes);
    for (int id :
         {ControlId::kDistributionPath, ControlId::kOutputFileName, ControlId::kBuildSql}) {
      window.SetControlText(id, units);
      EXPECT_EQ(window.GetControlText(id, 256), units) << id;
    }
    EXPECT_EQ(Edit(ControlId::kDistributionPath)->text(), QString::fromStdU16String(c.shown));
    EXPECT_EQ(qobject_cast<QPushButton*>(window.Control(ControlId::kBuildSql))->text(),
              QString::fromStdU16String(c.shown));
    log.Append(c.bytes);
    EXPECT_EQ(LastMessage(), QString::fromStdU16String(c.shown));
  }
}

// The logic cuts long texts at a count of bytes, which may leave part of a character at the end.
TEST_F(WindowTextTest, textCutByTheLogicInsideACharacter_stillShowsAsUtf8) {
  const std::string start(kWindowTextLimit - 2, 'a');
  const std::string cut = start + "\xC3\xA9\xC3\xA9";
  log.Append(cut.substr(0, kWindowTextLimit));
  EXPECT_EQ(LastMessage(), QString::fromStdString(start) + QString::fromUtf8("é"));
  log.Append(cut.substr(1, kWindowTextLimit));
  EXPECT_EQ(LastMessage(), QString::fromStdString(start.substr(1)) + QString::fromUtf8("é"));
  // Shorter texts are whole: a last byte that could start a character is Latin-1.
  log.Append(start + "\xC3");
  EXPECT_EQ(LastMessage(), QString::fromStdString(start) + QString::fromUtf8("Ã"));
}

TEST_F(WindowTextTest, typedText_readsBackAsUtf8Bytes) {
  const int id = ControlId::kOutputFileName;
  window.SetControlText(id, NarrowToWide("Caf\xE9"));
  TypeCharacters(Edit(id), QString::fromUtf8("ü"));
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Caf\xC3\xA9\xC3\xBC"));
  // Back to what the program set: its own bytes again.
  QTest::keyClick(Edit(id), Qt::Key_Backspace);
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Caf\xE9"));

  Type(id, QString::fromUtf8("Fahrzeugé 🚗"));
  EXPECT_EQ(window.GetControlText(id, 60), NarrowToWide("Fahrzeug\xC3\xA9 \xF0\x9F\x9A\x97"));
}

TEST_F(WindowTextTest, getControlText_keepsAtMostCapacityMinusOneUnitsOfWholeCharacters) {
  const int id = ControlId::kOutputFileName;
  for (const CapacityCase& c : CapacityCases()) {
    window.SetControlText(id, NarrowToWide(c.bytes));
    EXPECT_EQ(window.GetControlText(id, c.capacity), NarrowToWide(c.expected))
        << c.bytes << " " << c.capacity;
  }
  Type(id, QString::fromUtf8("ééé"));
  EXPECT_EQ(window.GetControlText(id, 6), NarrowToWide("\xC3\xA9\xC3\xA9"));
  EXPECT_EQ(window.GetControlText(id, 7), NarrowToWide("\xC3\xA9\xC3\xA9\xC3\xA9"));
}

}  // namespace

}  // namespace tavrine
