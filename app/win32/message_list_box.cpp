/*
 * Keeps a list box in step with the message log, either by appending the new lines or by refilling
 * it, and selects the newest line. A refill may skip the oldest lines; leftOut_ counts them, so
 * log line n stands at row n - leftOut_.
 */
#include "app/win32/message_list_box.h"

#include "config/utf8_wide_windows.h"

namespace tavrine {

namespace {

// The newest lines a rebuild takes while a long command runs.
constexpr std::size_t kBusyNewestLines = 200;

}  // namespace

void MessageListBox::Add(const std::string& line) {
  const std::wstring shown = WideFromUtf8(line);
  SendMessageW(listBox_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
}

void MessageListBox::Show(const std::deque<std::string>& lines, int32_t from, bool busy) {
  const std::size_t size = lines.size();
  // Appending cannot mend a change to lines already shown, nor bring back skipped lines once the
  // busy spell is over.
  const bool rebuild = static_cast<std::size_t>(from) < shownEnd_ || (!busy && leftOut_ > 0);
  // One new line is added as it stands; anything more is drawn once, when it is all there.
  const bool quiet = rebuild || size - shownEnd_ > 1;
  if (quiet) SendMessageW(listBox_, WM_SETREDRAW, FALSE, 0);
  if (rebuild) {
    Rebuild(lines, busy && size > kBusyNewestLines ? size - kBusyNewestLines : 0);
  } else {
    for (std::size_t line = shownEnd_; line < size; ++line) Add(lines[line]);
  }
  shownEnd_ = size;
  if (size > leftOut_) {
    SendMessageW(listBox_, LB_SETCURSEL, static_cast<WPARAM>(size - 1 - leftOut_), 0);
  }
  if (!quiet) return;
  SendMessageW(listBox_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(listBox_, nullptr, TRUE);
}

void MessageListBox::Rebuild(const std::deque<std::string>& lines, std::size_t first) {
  SendMessageW(listBox_, LB_RESETCONTENT, 0, 0);
  const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
  std::size_t characters = 0;
  for (auto line = begin; line != lines.end(); ++line) characters += line->size() + 1;
  SendMessageW(listBox_, LB_INITSTORAGE, lines.size() - first, characters * sizeof(wchar_t));
  for (auto line = begin; line != lines.end(); ++line) Add(*line);
  leftOut_ = first;
}

}  // namespace tavrine
