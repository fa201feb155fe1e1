// Prints the time of a million appends to the message list through the message log, as the
// dialog makes them, first each shown at once and then in the batches of a long command, until
// the window has shown the last one; then the time to clear them all.
#include <QApplication>
#include <QListView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/message_log.h"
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

// The appends of one way; true when the newest line ends selected.
bool TimeAppends(QtDialogWindow& window, int32_t lines, bool batched) {
  MessageLog log(window);
  auto* list = qobject_cast<QListView*>(window.Control(ControlId::kMessages));
  const auto start = std::chrono::steady_clock::now();
  if (batched) log.Batch();
  for (int32_t i = 0; i < lines; ++i) {
    log.Append("    Spawning " + std::to_string(i));
    // A long command reports its progress every thousand rows or so.
    if (batched && i % 1000 == 0) log.Batch();
  }
  log.EndBatch();
  const double appended = SecondsSince(start);
  QApplication::processEvents();
  const double shown = SecondsSince(start);
  const int rows = list->model()->rowCount();
  const int selected = list->currentIndex().row();

  const auto clearStart = std::chrono::steady_clock::now();
  log.Clear();
  QApplication::processEvents();
  const double cleared = SecondsSince(clearStart);

  std::printf(
      "%s: %d appends: %.3f s; shown with line %d of %d selected after %.3f s; "
      "cleared in %.3f s\n",
      batched ? "in batches" : "at once", lines, appended, selected + 1, rows, shown, cleared);
  return selected == rows - 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  const int32_t lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
  QtDialogWindow window;
  window.show();
  QApplication::processEvents();
  const bool atOnce = TimeAppends(window, lines, false);
  const bool inBatches = TimeAppends(window, lines, true);
  return atOnce && inBatches ? 0 : 1;
}
