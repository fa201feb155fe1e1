#include <QApplication>

#include "app/qt/qt_dialog_window.h"
#include "app/tavrine_app.h"
#include "config/run_environment.h"

using namespace tavrine;

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QtDialogWindow window;
  QApplication::setWindowIcon(window.windowIcon());
  CTavrineApp tavrine;
  // The application ends with the dialog, however the run ended.
  tavrine.Run(window, SystemEnvironment());
  return 0;
}
