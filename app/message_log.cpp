#include "app/message_log.h"

#include <string>

#include "app/dialog_messages.h"
#include "app/platform/dialog_window.h"
#include "app/window_text.h"
#include "config/text_conversion.h"

namespace tavrine {

void MessageLog::Append(std::string_view text) {
  const int32_t noticeLines = leftOut_ > 0 ? 1 : 0;
  if (window_.GetListCount(listId_) - noticeLines >= maxLines_) DropOldestLines();
  window_.AppendListLine(listId_, ToWindowText(text));
  window_.SelectListLine(listId_, window_.GetListCount(listId_) - 1);
}

void MessageLog::DropOldestLines() {
  // The first time, the oldest message's line becomes the notice; after that the notice stays
  // on the first line and the oldest messages below it go.
  const int32_t deleted = leftOut_ > 0 ? droppedAtOnce_ : droppedAtOnce_ - 1;
  window_.DeleteListLines(listId_, 1, deleted);
  leftOut_ += droppedAtOnce_;
  std::string notice(DialogMessage::kLinesLeftOutBefore);
  AppendIntText(notice, leftOut_);
  notice += DialogMessage::kLinesLeftOutAfter;
  window_.SetListLineText(listId_, 0, ToWindowText(notice));
}

void MessageLog::Clear() {
  leftOut_ = 0;
  // From one past the end down to the first line: every delete takes the current last line.
  const int32_t count = window_.GetListCount(listId_);
  if (count <= 0) return;
  for (int32_t index = count; index >= 0; --index) window_.DeleteListLine(listId_, index);
}

}  // namespace tavrine
