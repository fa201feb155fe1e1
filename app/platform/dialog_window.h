#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace tavrine {

class PlacementCollector;

// The lines of a list in UTF-8, as the dialog logic keeps them; a window reads them, never
// changes them.
using SharedListLines = std::shared_ptr<const std::deque<std::string>>;

// What the window tells the dialog logic. Every call runs on the user-interface thread.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;
  // Once, after every control exists and before the window is shown.
  virtual void OnInitDialog() = 0;
  // A push button or radio button was clicked (never for DONE: the window ends the run itself).
  virtual void OnClicked(int id) = 0;
  // An edit box's text was changed by anything but the dialog itself: typing, paste, undo,
  // assistive tools. Text that the dialog sets is never reported back.
  virtual void OnTextChanged(int id) = 0;
  // The mouse let go of a slider.
  virtual void OnSliderReleased(int id) = 0;
};

// The window operations the dialog logic needs, addressed by control id. Texts cross in UTF-8
// both ways (app/platform/screen_text.h); each window converts them to its toolkit's strings.
class DialogWindow {
 public:
  virtual ~DialogWindow() = default;

  // Initialises through events.OnInitDialog(), shows the form modally and returns when DONE,
  // Enter or Escape ends it.
  virtual int RunModal(DialogEvents& events) = 0;

  // Shows the text; does not report a change back (the dialog runs the box's handler itself).
  virtual void SetControlText(int id, const std::string& text) = 0;
  // At most capacity - 1 characters of the control's text (CutToCapacity).
  virtual std::string GetControlText(int id, int capacity) const = 0;
  virtual void EnableControl(int id, bool enable) = 0;
  virtual bool IsControlEnabled(int id) const = 0;

  // Checking one radio button unchecks no other.
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;

  virtual void SetSliderRange(int id, int32_t minimum, int32_t maximum) = 0;
  virtual void SetSliderPosition(int id, int32_t position) = 0;
  virtual int32_t GetSliderPosition(int id) const = 0;

  // The list shows `lines`, the last one selected and scrolled into view (none selected when
  // there is none). The lines before `from` are those it was shown at the last call; from `from`
  // on they are new or changed, and there may be fewer lines than before. The caller keeps the
  // lines and until the next call only adds lines at their end, so a window may read them
  // whenever it paints.
  virtual void ShowListLines(int id, const SharedListLines& lines, int32_t from) = 0;

  // Progress of a long command, `done` of `total`, called often (every thousand rows or so) and
  // kept cheap by the window. Once the command has run for a moment the window shows a modal
  // progress dialog over the form with a Cancel button and keeps the form painted. Returns false
  // once the operator has cancelled: the command stops.
  virtual bool ReportProgress(int64_t done, int64_t total) = 0;
  // The command has ended: the progress dialog, if one is shown, goes.
  virtual void EndProgress() = 0;

  // The modal open-file chooser. `filter` is "description|pattern|...||"; only existing files
  // can be confirmed. Without an initial directory it opens in the folder of the file chosen
  // last, in this run or an earlier one. Paths are the bytes that open the file: UTF-8 on
  // Windows, the file system's own bytes elsewhere. Returns the chosen path, or nullopt on
  // cancel.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                                    const std::string& initialDirectory) = 0;

  // Opens the separate, non-modal map window over the form showing `picture`, or brings it to
  // the front showing `picture` when it is open already. The form stays usable meanwhile.
  virtual void ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) = 0;
  // Shows `picture` in the map window while it is open, where it stands; a map window that is
  // not open stays closed.
  virtual void RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) = 0;
};

}  // namespace tavrine
