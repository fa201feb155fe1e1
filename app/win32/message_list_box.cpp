#include "app/win32/message_list_box.h"

#include <algorithm>

#include "app/platform/screen_text.h"
#include "app/win32/wide_text.h"

namespace tavrine {

namespace {

// How often a batch shows its lines.
constexpr ULONGLONG kBatchSyncMs = 250;
// The newest lines a batch shows once lines were dropped.
constexpr std::size_t kBatchNewestLines = 200;

}  // namespace

void MessageListBox::Show(const std::u16string& line, int32_t row) {
  const std::wstring shown = WideOf(ScreenTextOf(line));
  if (row < 0) {
    SendMessageW(listBox_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  } else {
    SendMessageW(listBox_, LB_INSERTSTRING, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(shown.c_str()));
  }
}

void MessageListBox::Append(std::u16string line) {
  lines_.push_back(std::move(line));
  if (batching_) return;
  Show(lines_.back());
  shownCount_ = Count();
}

void MessageListBox::Select(int32_t row) {
  selection_ = row;
  if (!batching_) ApplySelection();
}

void MessageListBox::Remove(int32_t first, int32_t count) {
  const int32_t size = Count();
  if (first < 0 || first >= size || count <= 0) return;
  const int32_t last = std::min(size, first + count);
  lines_.erase(lines_.begin() + first, lines_.begin() + last);
  if (batching_) {
    stale_ = true;
    return;
  }
  if (last - first == 1) {
    SendMessageW(listBox_, LB_DELETESTRING, static_cast<WPARAM>(first), 0);
    shownCount_ = Count();
  } else {
    stale_ = true;
    Sync();
  }
}

void MessageListBox::SetLine(int32_t row, std::u16string line) {
  if (row < 0 || row >= Count()) return;
  lines_[static_cast<std::size_t>(row)] = std::move(line);
  if (batching_) {
    stale_ = true;
    return;
  }
  // A list box changes a line's text only by deleting and inserting it.
  SendMessageW(listBox_, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
  Show(lines_[static_cast<std::size_t>(row)], row);
  ApplySelection();
}

void MessageListBox::SetBatching(bool batching) {
  if (batching == batching_) return;
  if (batching) {
    batching_ = true;
    shownCount_ = Count();
    stale_ = false;
    lastSync_ = GetTickCount64();
    return;
  }
  batching_ = false;
  Sync();
}

void MessageListBox::CatchUp() {
  if (!batching_) return;
  const ULONGLONG now = GetTickCount64();
  if (now - lastSync_ < kBatchSyncMs) return;
  Sync();
  lastSync_ = GetTickCount64();
}

void MessageListBox::Sync() {
  SendMessageW(listBox_, WM_SETREDRAW, FALSE, 0);
  if (stale_ || (!batching_ && leftOut_ > 0)) {
    Rebuild(batching_ && lines_.size() > kBatchNewestLines ? lines_.size() - kBatchNewestLines : 0);
  } else {
    for (auto line = lines_.begin() + shownCount_; line != lines_.end(); ++line) Show(*line);
  }
  shownCount_ = Count();
  stale_ = false;
  ApplySelection();
  SendMessageW(listBox_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(listBox_, nullptr, TRUE);
}

void MessageListBox::Rebuild(std::size_t first) {
  SendMessageW(listBox_, LB_RESETCONTENT, 0, 0);
  const auto begin = lines_.begin() + static_cast<std::ptrdiff_t>(first);
  std::size_t characters = 0;
  for (auto line = begin; line != lines_.end(); ++line) characters += line->size() + 1;
  SendMessageW(listBox_, LB_INITSTORAGE, lines_.size() - first, characters * sizeof(wchar_t));
  for (auto line = begin; line != lines_.end(); ++line) Show(*line);
  leftOut_ = static_cast<int32_t>(first);
  shownCount_ = Count();
  ApplySelection();
}

void MessageListBox::ApplySelection() {
  const int32_t row = selection_ - leftOut_;
  if (selection_ < Count() && row >= 0) {
    SendMessageW(listBox_, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  }
}

}  // namespace tavrine
