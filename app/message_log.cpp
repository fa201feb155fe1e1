#include "app/message_log.h"

#include <algorithm>
#include <utility>

#include "app/dialog_messages.h"
#include "app/platform/dialog_window.h"
#include "app/window_text.h"
#include "config/text_conversion.h"

namespace tavrine {

MessageLog::MessageLog(DialogWindow& window, int listId, int32_t maxLines, int32_t droppedAtOnce,
                       Clock now)
    : window_(window),
      listId_(listId),
      maxLines_(maxLines),
      droppedAtOnce_(droppedAtOnce),
      now_(std::move(now)),
      lines_(std::make_shared<std::deque<std::string>>()) {}

void MessageLog::Append(std::string_view text) {
  const std::size_t noticeLines = leftOut_ > 0 ? 1 : 0;
  if (lines_->size() - noticeLines >= static_cast<std::size_t>(maxLines_)) DropOldestLines();
  lines_->push_back(ToWindowText(text));
  if (!batching_) Show();
}

void MessageLog::DropOldestLines() {
  // The first time, the oldest message's line becomes the notice; after that the notice stays
  // on the first line and the oldest messages below it go.
  const std::size_t deleted =
      std::min<std::size_t>(leftOut_ > 0 ? droppedAtOnce_ : droppedAtOnce_ - 1, lines_->size() - 1);
  lines_->erase(lines_->begin() + 1, lines_->begin() + 1 + static_cast<std::ptrdiff_t>(deleted));
  leftOut_ += droppedAtOnce_;
  std::string notice(DialogMessage::kLinesLeftOutBefore);
  AppendIntText(notice, leftOut_);
  notice += DialogMessage::kLinesLeftOutAfter;
  lines_->front() = ToWindowText(notice);
  unchanged_ = 0;
  // The window reads the lines it was shown whenever it paints: they change only by appends.
  if (batching_) Show();
}

void MessageLog::Clear() {
  leftOut_ = 0;
  lines_->clear();
  unchanged_ = 0;
  Show();
}

void MessageLog::Batch() {
  if (!batching_) {
    batching_ = true;
    lastShown_ = now_();
    return;
  }
  if (unchanged_ < lines_->size() && now_() - lastShown_ >= kBatchInterval) Show();
}

void MessageLog::EndBatch() {
  if (!batching_) return;
  batching_ = false;
  // Also without new lines: a window may have shown fewer of them during the batch.
  Show();
}

void MessageLog::Show() {
  window_.ShowListLines(listId_, lines_,
                        static_cast<int32_t>(std::min(unchanged_, lines_->size())));
  unchanged_ = lines_->size();
  if (batching_) lastShown_ = now_();
}

}  // namespace tavrine
