// Prints the time of a million appends to the message list, each selecting its new line as the
// message log does, until the window has shown the last one; then the time to clear them all.
#include <QApplication>
#include <QListView>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"

using namespace tavrine;

extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int32_t lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  QtDialogWindow window;
  window.show();
  QApplication::processEvents();

  const auto start = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < lines; ++i) {
    window.AppendListLine(ControlId::kMessages,
                          u"    Spawning " + QString::number(i).toStdU16String());
    window.SelectListLine(ControlId::kMessages, window.GetListCount(ControlId::kMessages) - 1);
  }
  const double appended = SecondsSince(start);
  QApplication::processEvents();
  const double shown = SecondsSince(start);

  auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
  const int selected = list->currentIndex().row();

  const auto clearStart = std::chrono::steady_clock::now();
  for (int32_t i = window.GetListCount(ControlId::kMessages); i >= 0; --i) {
    window.DeleteListLine(ControlId::kMessages, i);
  }
  QApplication::processEvents();
  const double cleared = SecondsSince(clearStart);

  std::printf("%d appends: %.3f s; shown with line %d selected after %.3f s; cleared in %.3f s\n",
              lines, appended, selected, shown, cleared);
  return selected == lines - 1 ? 0 : 1;
}
