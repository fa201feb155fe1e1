/*
 * Registers the common control classes, then runs the application in one dialog window until it
 * returns.
 */
#include <windows.h>

#include <commctrl.h>

#include "app/tavrine_app.h"
#include "app/win32/win32_dialog_window.h"
#include "config/run_environment.h"

using namespace tavrine;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES |
                                                      ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // Declared before the application, so that it is destroyed after it.
  Win32DialogWindow window;
  CTavrineApp tavrine;
  // The application ends with the dialog, however the run ended.
  tavrine.Run(window, SystemEnvironment());
  return 0;
}
