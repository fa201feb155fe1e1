#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace tavrine {

// The message list: a standard list box (so that screen readers and other programs read its
// lines with LB_GETTEXT) showing the message log's lines. A line becomes screen text only when
// the list box takes it. Dropping the oldest lines of a long list box one by one moves every
// line after them each time, so any change but new lines at the end rebuilds the list box in one
// go instead.
class MessageListBox {
 public:
  explicit MessageListBox(HWND listBox) : listBox_(listBox) {}

  // As DialogWindow::ShowListLines. While `busy` (a long command runs), a rebuild takes only the
  // newest lines: a hundred thousand lines a few times a second would cost the command most of
  // its time. The first showing after the busy spell shows every line again.
  void Show(const std::deque<std::string>& lines, int32_t from, bool busy);

 private:
  void Add(const std::string& line);
  // The list box holds the lines from `first` on.
  void Rebuild(const std::deque<std::string>& lines, std::size_t first);

  HWND listBox_;
  // The list box holds the log's lines from `leftOut_` up to `shownEnd_`.
  std::size_t leftOut_ = 0;
  std::size_t shownEnd_ = 0;
};

}  // namespace tavrine
