#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>

namespace tavrine {

// The message list: a standard list box (so that screen readers and other programs read its
// lines with LB_GETTEXT), fed from a copy of its lines kept here. The copy is what Count and
// every other call see; the list box follows it at once, or, while batching (a long command
// runs), a few times a second and when the batch ends. Dropping the oldest lines of a long list
// box one by one moves every line after them each time, so a drop rebuilds the list box from the
// copy in one go instead; while batching, when lines were dropped, the list box shows only the
// newest lines of the copy until the batch ends (a rebuild of a hundred thousand lines a few
// times a second would cost the command most of its time). The copy holds the logic's texts; a
// line becomes screen text only when the list box takes it, so that the lines of a long batch
// that are never shown cost no conversion.
class MessageListBox {
 public:
  explicit MessageListBox(HWND listBox) : listBox_(listBox) {}

  void Append(std::u16string line);
  int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
  // Selects the line and scrolls it into view.
  void Select(int32_t row);
  // Rows outside the list are left alone.
  void Remove(int32_t first, int32_t count = 1);
  void SetLine(int32_t row, std::u16string line);
  // Ending the batch brings the list box up to date.
  void SetBatching(bool batching);
  // While batching: brings the list box up to date when it last was long enough ago.
  void CatchUp();

 private:
  void Sync();
  // Adds the line at the end of the list box, or inserts it at `row`.
  void Show(const std::u16string& line, int32_t row = -1);
  // The list box holds the copy's lines from `first` on.
  void Rebuild(std::size_t first = 0);
  void ApplySelection();

  HWND listBox_;
  std::deque<std::u16string> lines_;
  bool batching_ = false;
  // While batching: lines of the copy from `shownCount_` on are not in the list box yet, and
  // `stale_` says the list box differs from the copy in more than that.
  int32_t shownCount_ = 0;
  bool stale_ = false;
  // Lines at the front of the copy that the list box leaves out (only while batching).
  int32_t leftOut_ = 0;
  int32_t selection_ = -1;
  ULONGLONG lastSync_ = 0;
};

}  // namespace tavrine
