#include <gtest/gtest.h>

#include <QApplication>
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
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
