#include "app/tavrine_app.h"

#include <memory>

#include "app/tavrine_dlg.h"

namespace tavrine {

int CTavrineApp::Run(DialogWindow& window, const RunEnvironment& environment) {
  int result = 0;
  {
    // The dialog, and with it the settings store and its write-back, ends with the modal run.
    CTavrineDlg dialog(window, environment);
    result = window.RunModal(dialog);
  }
  return result;
}

}  // namespace tavrine
