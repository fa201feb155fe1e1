#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/platform/dialog_window.h"

namespace tavrine {

// An in-memory window for driving the dialog logic in tests. It keeps every control's state,
// records every call the logic makes, and plays the operator: typing, clicks and slider releases
// reach the dialog the way the real window reports them. Controls spring into existence on first
// use: enabled, empty, unchecked, slider range 0..100 at position 0.
class FakeDialogWindow : public DialogWindow {
 public:
  using Action = std::function<void(FakeDialogWindow&)>;

  enum class CallKind {
    kSetText,
    kEnable,
    kSetChecked,
    kSetSliderRange,
    kSetSliderPosition,
    kShowLines,
    kChooseOpenFile,
    kReportProgress,
    kEndProgress,
  };
  // One call of the logic on the window. `value` holds the enable/check flag (0 or 1), the
  // slider position, the range minimum (with `value2` the maximum), the first line new or
  // changed (with `value2` the count of lines shown), or the progress done (with `value2` the
  // total).
  struct Call {
    CallKind kind;
    int id = 0;
    std::string text;
    int64_t value = 0;
    int64_t value2 = 0;
  };

  struct SliderState {
    int32_t minimum = 0;
    int32_t maximum = 100;
    int32_t position = 0;
  };

  struct ChooserRequest {
    std::string filter;
    std::string initialDirectory;
  };

  // DialogWindow. RunModal attaches the events, initialises, runs the queued actions in order
  // and returns the modal result (1, as DONE gives, unless SetModalResult said otherwise).
  int RunModal(DialogEvents& events) override;
  void SetControlText(int id, const std::string& text) override;
  std::string GetControlText(int id, int capacity) const override;
  void EnableControl(int id, bool enable) override;
  bool IsControlEnabled(int id) const override;
  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;
  void SetSliderRange(int id, int32_t minimum, int32_t maximum) override;
  // Kept within the slider's range, as a real slider does.
  void SetSliderPosition(int id, int32_t position) override;
  int32_t GetSliderPosition(int id) const override;
  // Takes the new lines only, as a real window can; fails the test with std::logic_error when
  // the lines before `from` differ from those shown at the last call.
  void ShowListLines(int id, const SharedListLines& lines, int32_t from) override;
  // Answers with the progress answer (go on, unless SetProgressAnswer said otherwise).
  bool ReportProgress(int64_t done, int64_t total) override;
  void EndProgress() override;
  // Answers with the next queued answer; cancels when none is queued.
  std::optional<std::string> ChooseOpenFile(const std::string& filter,
                                            const std::string& initialDirectory) override;
  // Records the picture; nothing is shown.
  void ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) override;
  // Records the picture; nothing is shown.
  void RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) override;

  // Script for RunModal.
  void AddAction(Action action);
  void SetModalResult(int result) { modalResult_ = result; }
  // The operator's answer to each progress report: true goes on, false cancels. It may also act
  // on the window, as an operator could while the progress dialog shows.
  void SetProgressAnswer(
      std::function<bool(FakeDialogWindow&, int64_t done, int64_t total)> answer) {
    progressAnswer_ = std::move(answer);
  }
  // Answers for the chooser, used in order; nullopt cancels.
  void QueueChooserAnswer(std::optional<std::string> answer);
  const std::vector<ChooserRequest>& ChooserRequests() const { return chooserRequests_; }
  // Every picture ShowMapWindow was given, in order.
  const std::vector<std::shared_ptr<const PlacementCollector>>& ShownMaps() const {
    return shownMaps_;
  }
  // Every picture RefreshMapWindow was given, in order.
  const std::vector<std::shared_ptr<const PlacementCollector>>& RefreshedMaps() const {
    return refreshedMaps_;
  }

  // Where the operator's actions are reported; RunModal attaches its events itself.
  void Attach(DialogEvents& events) { events_ = &events; }
  void Detach() { events_ = nullptr; }

  // The operator. Each does nothing and returns false when the control is disabled, as a real
  // window ignores input to a disabled control. Type replaces the whole text at once (as a paste
  // or an assistive tool does) and reports the change; Click on a radio button checks it and
  // unchecks the others of its group before reporting the click; ReleaseSlider moves the thumb
  // (kept within the range) and reports the release.
  bool Type(int id, std::string_view text);
  bool Click(int id);
  bool ReleaseSlider(int id, int32_t position);

  // Inspection.
  const std::string& Text(int id) const;
  SliderState Slider(int id) const;
  const std::vector<std::string>& Lines(int id) const;
  // The selected line, -1 when none.
  int32_t SelectedLine(int id) const;

  // Every call the logic made on the window since the last ClearCalls, in order.
  const std::vector<Call>& Calls() const { return calls_; }
  int CountCalls(CallKind kind, int id) const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct Control {
    std::string text;
    bool enabled = true;
    bool checked = false;
    SliderState slider;
    std::vector<std::string> lines;
    int32_t selectedLine = -1;
  };

  Control& At(int id) { return controls_[id]; }
  const Control& Peek(int id) const;
  void Record(CallKind kind, int id, std::string text = {}, int64_t value = 0, int64_t value2 = 0);
  DialogEvents& Events() const;

  std::map<int, Control> controls_;
  std::vector<Action> actions_;
  std::deque<std::optional<std::string>> chooserAnswers_;
  std::vector<ChooserRequest> chooserRequests_;
  std::vector<std::shared_ptr<const PlacementCollector>> shownMaps_;
  std::vector<std::shared_ptr<const PlacementCollector>> refreshedMaps_;
  std::vector<Call> calls_;
  DialogEvents* events_ = nullptr;
  int modalResult_ = 1;
  std::function<bool(FakeDialogWindow&, int64_t, int64_t)> progressAnswer_;
};

}  // namespace tavrine
