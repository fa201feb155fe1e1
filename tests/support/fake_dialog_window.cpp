/*
 * Plays a dialog window in memory, with the state of its controls kept by id. Calls from the
 * program side change that state and most leave an entry in calls_, while the operator's typing,
 * clicks and slider releases change the same state without an entry and then raise an event.
 * RunModal ties the two together: it attaches the handler, lets it initialise the dialog, then
 * plays the queued actions in order. Operator input to an enabled control needs an attached
 * handler, and chooser answers must be queued before the call that takes them.
 */
#include "tests/support/fake_dialog_window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/platform/form_controls.h"
#include "app/platform/screen_text.h"

namespace tavrine {

namespace {

// The upper bound is applied first, then the lower: with a range of 5 to 250, 300 becomes 250 and
// 1 becomes 5.
int32_t KeepInRange(const FakeDialogWindow::SliderState& slider, int32_t position) {
  return std::max(slider.minimum, std::min(slider.maximum, position));
}

}  // namespace

int FakeDialogWindow::RunModal(DialogEvents& events) {
  Attach(events);
  events.OnInitDialog();
  // An action must not add another one, since growing actions_ would invalidate this loop's
  // iterators.
  for (const Action& action : actions_) action(*this);
  Detach();
  return modalResult_;
}

void FakeDialogWindow::SetControlText(int id, const std::string& text) {
  Record(CallKind::kSetText, id, text);
  At(id).text = text;
}

std::string FakeDialogWindow::GetControlText(int id, int capacity) const {
  return CutToCapacity(Peek(id).text, capacity);
}

void FakeDialogWindow::EnableControl(int id, bool enable) {
  Record(CallKind::kEnable, id, {}, enable ? 1 : 0);
  At(id).enabled = enable;
}

bool FakeDialogWindow::IsControlEnabled(int id) const {
  return Peek(id).enabled;
}

bool FakeDialogWindow::IsChecked(int id) const {
  return Peek(id).checked;
}

void FakeDialogWindow::SetChecked(int id, bool checked) {
  Record(CallKind::kSetChecked, id, {}, checked ? 1 : 0);
  At(id).checked = checked;
}

void FakeDialogWindow::SetSliderRange(int id, int32_t minimum, int32_t maximum) {
  Record(CallKind::kSetSliderRange, id, {}, minimum, maximum);
  // The position stays as it is here; it is fitted to the range only when it is next set or the
  // slider released.
  SliderState& slider = At(id).slider;
  slider.minimum = minimum;
  slider.maximum = maximum;
}

void FakeDialogWindow::SetSliderPosition(int id, int32_t position) {
  Record(CallKind::kSetSliderPosition, id, {}, position);
  SliderState& slider = At(id).slider;
  slider.position = KeepInRange(slider, position);
}

int32_t FakeDialogWindow::GetSliderPosition(int id) const {
  return Peek(id).slider.position;
}

void FakeDialogWindow::ShowListLines(int id, const SharedListLines& lines, int32_t from) {
  const std::size_t size = lines ? lines->size() : 0;
  Record(CallKind::kShowLines, id, {}, from, static_cast<int64_t>(size));
  Control& list = At(id);
  // A negative `from` counts as 0 and one past the end as the size. With three lines shown, four
  // given and `from` 2, two lines stay, the third is replaced and the fourth added.
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(std::max(from, 0)), size);
  // The first and the last of the lines said to be unchanged: a change the caller forgot to
  // tell shows in one of them (a notice on the first line, say).
  if (kept > list.lines.size() ||
      (kept > 0 && (list.lines[0] != (*lines)[0] || list.lines[kept - 1] != (*lines)[kept - 1]))) {
    throw std::logic_error("lines before `from` changed since they were shown");
  }
  list.lines.resize(kept);
  if (lines)
    list.lines.insert(list.lines.end(), lines->begin() + static_cast<std::ptrdiff_t>(kept),
                      lines->end());
  // An empty list gives -1, which means no selection.
  list.selectedLine = static_cast<int32_t>(list.lines.size()) - 1;
}

bool FakeDialogWindow::ReportProgress(int64_t done, int64_t total) {
  Record(CallKind::kReportProgress, 0, {}, done, total);
  return !progressAnswer_ || progressAnswer_(*this, done, total);
}

void FakeDialogWindow::EndProgress() {
  Record(CallKind::kEndProgress, 0);
}

std::optional<std::string> FakeDialogWindow::ChooseOpenFile(const std::string& filter,
                                                            const std::string& initialDirectory) {
  Record(CallKind::kChooseOpenFile, 0, filter);
  // The request is kept even when no answer is queued; an empty queue and a queued nullopt look
  // the same to the caller.
  chooserRequests_.push_back({filter, initialDirectory});
  if (chooserAnswers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(chooserAnswers_.front());
  chooserAnswers_.pop_front();
  return answer;
}

void FakeDialogWindow::ShowMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  shownMaps_.push_back(std::move(picture));
}

void FakeDialogWindow::RefreshMapWindow(std::shared_ptr<const PlacementCollector> picture) {
  refreshedMaps_.push_back(std::move(picture));
}

void FakeDialogWindow::AddAction(Action action) {
  actions_.push_back(std::move(action));
}

void FakeDialogWindow::QueueChooserAnswer(std::optional<std::string> answer) {
  chooserAnswers_.push_back(std::move(answer));
}

bool FakeDialogWindow::Type(int id, std::string_view text) {
  if (!IsControlEnabled(id)) return false;
  // The text is stored directly, so calls_ gets no entry, and before the event, so the handler
  // reads the new text. The whole text raises one event, not one for each character.
  At(id).text = text;
  Events().OnTextChanged(id);
  return true;
}

bool FakeDialogWindow::Click(int id) {
  if (!IsControlEnabled(id)) return false;
  // A click checks a radio button and unchecks the rest of its group.
  for (const FormControl& control : kFormControls) {
    if (IsRadioPartner(id, control.id)) At(control.id).checked = control.id == id;
  }
  Events().OnClicked(id);
  return true;
}

bool FakeDialogWindow::ReleaseSlider(int id, int32_t position) {
  if (!IsControlEnabled(id)) return false;
  SliderState& slider = At(id).slider;
  // The event follows even when the position did not change.
  slider.position = KeepInRange(slider, position);
  Events().OnSliderReleased(id);
  return true;
}

const std::string& FakeDialogWindow::Text(int id) const {
  return Peek(id).text;
}

FakeDialogWindow::SliderState FakeDialogWindow::Slider(int id) const {
  return Peek(id).slider;
}

const std::vector<std::string>& FakeDialogWindow::Lines(int id) const {
  return Peek(id).lines;
}

int32_t FakeDialogWindow::SelectedLine(int id) const {
  return Peek(id).selectedLine;
}

int FakeDialogWindow::CountCalls(CallKind kind, int id) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) {
    return call.kind == kind && call.id == id;
  }));
}

const FakeDialogWindow::Control& FakeDialogWindow::Peek(int id) const {
  // An id without an entry reads as a default control, so reading adds nothing to controls_ and
  // the references handed out stay valid.
  static const Control kUntouched;
  const auto found = controls_.find(id);
  return found == controls_.end() ? kUntouched : found->second;
}

void FakeDialogWindow::Record(CallKind kind, int id, std::string text, int64_t value,
                              int64_t value2) {
  calls_.push_back({kind, id, std::move(text), value, value2});
}

DialogEvents& FakeDialogWindow::Events() const {
  if (events_ == nullptr) throw std::logic_error("FakeDialogWindow: no dialog attached");
  return *events_;
}

}  // namespace tavrine
