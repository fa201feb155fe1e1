/*
 * Checks how filter strings are parsed and how the window's file chooser is set up and answered,
 * using a real QFileDialog. ChooseOpenFile blocks while its dialog is open, so a test that meets
 * the dialog calls AnswerDialog first. That queues a zero timer which fires inside the dialog's
 * event loop, copies the dialog's settings into the fixture and then accepts or rejects it. The
 * assertions read those copies once ChooseOpenFile has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "app/qt/qt_file_dialog.h"

namespace tavrine {

namespace {

// The string alternates descriptions and patterns, split at "|": "Data|*.a;*.b|All|*||" gives the
// pairs Data with *.a;*.b and All with *. Semicolons become spaces, and the patterns are added in
// brackets unless the description already carries them. Empty input and a bare "||" give no filter
// at all.
TEST(QtFileDialogTest, NameFiltersComeFromDescriptionPatternPairs) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"Files of type (*.sqf)|*.sqf||", {"Files of type (*.sqf)"}},
      {"Text|*.txt||", {"Text (*.txt)"}},
      {"Data|*.a;*.b|All|*||", {"Data (*.a *.b)", "All (*)"}},
      {"Data (*.a *.b)|*.a;*.b||", {"Data (*.a *.b)"}},
      {"", {}},
      {"||", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QtFileDialog::NameFilters(c.filter), c.expected) << c.filter;
  }
}

class QtFileDialogChoiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without the folder
    // and file. The folder name holds a space and non-ASCII letters to exercise the path encoding.
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8("Fahrzeugé Ünterlagen")));
    path = folder.path() + QString::fromUtf8("/Fahrzeugé Ünterlagen/dynamic_vehicles.sqf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[\n");
  }

  // Answers the real dialog once it is the active modal window, after checking how it was set.
  void AnswerDialog(std::function<void(QFileDialog&)> answer) {
    // The fixture's window is the timer's context object, so a timer still pending when the window
    // is destroyed never runs its callback.
    QTimer::singleShot(0, &window, [this, answer] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // The timer can fire before the dialog has become the active modal widget. Queueing another
      // zero timer, instead of waiting here, lets the event loop go on and open it.
      if (dialog == nullptr) {
        AnswerDialog(answer);
        return;
      }
      // The settings are copied before the answer runs, because the answer closes the dialog.
      sawDialog = true;
      nameFilters = dialog->nameFilters();
      fileMode = dialog->fileMode();
      nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
      directory = dialog->directory().absolutePath();
      answer(*dialog);
    });
  }

  QTemporaryDir folder;
  QString path;
  QtDialogWindow window;
  bool sawDialog = false;
  QStringList nameFilters;
  QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
  bool nonNative = false;
  QString directory;
};

TEST_F(QtFileDialogChoiceTest, ConfirmedFileInANonAsciiFolderComesBackAsItsBytes) {
  const QString start = QFileInfo(path).absolutePath();
  AnswerDialog([this](QFileDialog& dialog) {
    dialog.selectFile(path);
    // QFileDialog declares accept() protected while QDialog has it public. The call is virtual, so
    // the cast still runs QFileDialog's own version.
    static_cast<QDialog&>(dialog).accept();
  });
  const std::optional<std::string> chosen = window.ChooseOpenFile(
      "Files of type (*.sqf)|*.sqf||", QFile::encodeName(start).toStdString());
  ASSERT_TRUE(sawDialog);
  EXPECT_EQ(nameFilters, QStringList{"Files of type (*.sqf)"});
  EXPECT_EQ(fileMode, QFileDialog::ExistingFile);
  EXPECT_TRUE(nonNative);
  EXPECT_EQ(directory, start);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QFile::encodeName(path).toStdString());
  // Opening the returned bytes with a standard stream shows that they name the real file, beyond
  // matching Qt's encoding of it.
  std::ifstream opened(*chosen);
  EXPECT_TRUE(opened.is_open());
}

// The chooser opens where the last file was chosen, also in a window made afresh, as after a
// restart: the folder lies in Qt's settings store on the disk. A folder given opens instead.
TEST_F(QtFileDialogChoiceTest, OpensInTheFolderOfTheLastChosenFileAlsoAfterARestart) {
  const QString chosenFolder = QFileInfo(path).absolutePath();
  // This window gets a function that answers with the path, so no AnswerDialog is queued for its
  // call.
  QtDialogWindow answered(nullptr,
                          [this](QWidget*, const QString&, const QString&) { return path; });
  ASSERT_TRUE(answered.ChooseOpenFile("Files of type (*.sqf)|*.sqf||", "").has_value());
  QSettings stored(QStringLiteral("Tavrine"), QStringLiteral("Tavrine"));
  // Pending settings are written out here, so that the check for the file on disk does not depend
  // on when Qt would flush them.
  stored.sync();
  EXPECT_TRUE(QFile::exists(stored.fileName())) << stored.fileName().toStdString();

  struct Case {
    const char* name;
    std::string initialDirectory;
    QString opensIn;
  };
  const Case cases[] = {
      {"no folder given", "", chosenFolder},
      {"a folder given", QFile::encodeName(folder.path()).toStdString(), folder.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtDialogWindow restarted;
    // The flag belongs to the fixture and is shared by the cases; without the reset, the second
    // would pass on the first one's dialog.
    sawDialog = false;
    AnswerDialog([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(restarted.ChooseOpenFile("Files of type (*.sqf)|*.sqf||", c.initialDirectory));
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(directory, c.opensIn);
  }
}

// Rejecting the dialog must give an empty optional, not an optional holding an empty path.
TEST_F(QtFileDialogChoiceTest, CancelReturnsNothing) {
  AnswerDialog([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(window.ChooseOpenFile("Files of type (*.sqf)|*.sqf||", "").has_value());
  EXPECT_TRUE(sawDialog);
}

}  // namespace

}  // namespace tavrine
