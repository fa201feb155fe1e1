#include "app/message_log.h"

#include "app/platform/dialog_window.h"
#include "app/window_text.h"

void MessageLog::Append(std::string_view text) const {
  window_.AppendListLine(listId_, ToWindowText(text));
  window_.SelectListLine(listId_, window_.GetListCount(listId_) - 1);
}

void MessageLog::Clear() const {
  // From one past the end down to the first line: every delete takes the current last line.
  const int32_t count = window_.GetListCount(listId_);
  if (count <= 0) return;
  for (int32_t index = count; index >= 0; --index) window_.DeleteListLine(listId_, index);
}
