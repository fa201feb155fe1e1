#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

// Qt keeps caches until the process ends; those are not leaks of ours.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

// Widget tests run without a display unless told otherwise; test discovery at build time runs
// this binary without the tests' environment, so the default lives here.
int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  // What the window keeps in Qt's settings store goes to a folder of the run's own, never into
  // the user's.
  const QTemporaryDir userSettings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
