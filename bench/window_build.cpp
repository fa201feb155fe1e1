/*
 * Times Build SQL through the real Qt window by clicking its buttons in code. ReadyWindow brings
 * the window to the point where Build SQL can be clicked; one function then times the whole click,
 * while the other adds a timer that watches for the progress dialog and cancels it. Both print two
 * numbers on one line. The platform has to be chosen before QApplication is created, and
 * QApplication has to exist before any widget.
 */
#include "bench/window_build.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "app/platform/control_ids.h"
#include "app/qt/qt_dialog_window.h"
#include "app/tavrine_dlg.h"
#include "config/run_environment.h"

namespace tavrine {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The window and the dialog, SELECT done and the count typed; Build SQL is one click away.
class ReadyWindow {
 public:
  ReadyWindow(const std::string& directory, int32_t vehicles)
      : window_(nullptr, ChooseFile(QString::fromStdString(directory + "dist.sqf"))),
        dialog_(window_, RunEnvironment{directory, CurrentLocalTime}) {
    window_.Initialise(dialog_);
    window_.show();
    // Lets Qt handle the events of showing the window before the first click.
    QApplication::processEvents();
    Button(ControlId::kSelect).click();
    auto* count = qobject_cast<QLineEdit*>(window_.Control(ControlId::kVehicleCount));
    count->setText(QString::number(vehicles));
    QApplication::processEvents();
  }

  // The id has to name a button: for any other control the cast gives null, which is dereferenced
  // here.
  QAbstractButton& Button(int id) { return *qobject_cast<QAbstractButton*>(window_.Control(id)); }
  const CTavrineDlg& Dialog() const { return dialog_; }
  // Checked before timing, because click() does nothing on a disabled button and the figure would
  // then be that of no build at all.
  bool Ready() { return Button(ControlId::kBuildSql).isEnabled(); }

 private:
  // SELECT's chooser answers with the workload's distribution.
  static QtDialogWindow::OpenFileChooser ChooseFile(const QString& path) {
    return [path](QWidget*, const QString&, const QString&) { return path; };
  }

  // Declared before the dialog because members are initialised in this order and the dialog's
  // constructor takes the window.
  QtDialogWindow window_;
  CTavrineDlg dialog_;
};

void UseOffscreenPlatform() {
  // The last argument replaces a value already in the environment, so a desktop setting cannot
  // bring up a visible window.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace

int ChildWindowBuild(int argc, char* argv[], const std::string& directory, int32_t vehicles) {
  UseOffscreenPlatform();
  QApplication application(argc, argv);
  // The chooser's remembered folder goes into the run's folder, not the user's settings store.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(directory));
  ReadyWindow ready(directory, vehicles);
  if (!ready.Ready()) return 1;
  timespec cpuStart{}, cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  const auto start = Clock::now();
  // click() runs the connected slots before it returns, so the time around it is the time of the
  // build.
  ready.Button(ControlId::kBuildSql).click();
  const auto end = Clock::now();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  // Seconds and nanoseconds are subtracted apart, and a negative nanosecond part still adds up:
  // from 1.9 s to 3.1 s gives 2 - 0.8 = 1.2.
  const double cpu = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) +
                     static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-9;
  std::printf("%.6f %.6f\n", SecondsBetween(start, end), cpu);
  return 0;
}

int ChildWindowCancel(int argc, char* argv[], const std::string& directory, int32_t vehicles) {
  UseOffscreenPlatform();
  QApplication application(argc, argv);
  // The chooser's remembered folder goes into the run's folder, not the user's settings store.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(directory));
  ReadyWindow ready(directory, vehicles);
  if (!ready.Ready()) return 1;
  // The default time point means "not yet" for both; the timer sets each of them once.
  Clock::time_point shown{}, cancelled{};
  // Looks for the progress dialog while the build processes events.
  QTimer watch;
  // The dialog is noticed up to about 5 ms late, or later when the build processes events less
  // often.
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(widget);
      if (progress == nullptr || !progress->isVisible()) continue;
      if (shown == Clock::time_point{}) shown = Clock::now();
      // Cancel waits until the dialog has been seen for more than a second, so that it lands in a
      // build well under way.
      if (cancelled == Clock::time_point{} && Clock::now() - shown > std::chrono::seconds(1)) {
        cancelled = Clock::now();
        progress->cancel();
      }
    }
  });
  watch.start();
  const auto start = Clock::now();
  // The timer's function runs inside this call, whenever the build processes events, so both times
  // are set by the time it returns.
  ready.Button(ControlId::kBuildSql).click();
  const auto end = Clock::now();
  // A build that ends before the dialog appears, or within about a second of it, yields no
  // figures; the vehicle count has to be large enough.
  if (shown == Clock::time_point{} || cancelled == Clock::time_point{}) return 1;
  // First the wait from the click to the dialog, then the time from cancelling until the click
  // returned.
  std::printf("%.6f %.6f\n", SecondsBetween(start, shown), SecondsBetween(cancelled, end));
  return 0;
}

}  // namespace tavrine
