#pragma once

#include <cstdint>
#include <string_view>

#include "app/platform/control_ids.h"

namespace tavrine {

class DialogWindow;

// The message list: every report of the tool is one line of it, the newest line selected.
// Bounded, so that a build of any size keeps the list's memory flat: it holds at most maxLines
// lines of messages. The append that would go past that lets the oldest droppedAtOnce lines go
// at once, and from then on the first line of the list says how many earlier lines were left
// out. Up to maxLines lines the list is every message, as appended.
class MessageLog {
 public:
  static constexpr int32_t kMaxLines = 100000;
  static constexpr int32_t kDroppedAtOnce = 10000;

  // droppedAtOnce lies between 1 and maxLines.
  explicit MessageLog(DialogWindow& window, int listId = ControlId::kMessages,
                      int32_t maxLines = kMaxLines, int32_t droppedAtOnce = kDroppedAtOnce)
      : window_(window), listId_(listId), maxLines_(maxLines), droppedAtOnce_(droppedAtOnce) {}

  // Adds the text as it stands (no prefix, no line end) and selects it.
  void Append(std::string_view text);
  void Clear();

 private:
  void DropOldestLines();

  DialogWindow& window_;
  int listId_;
  int32_t maxLines_;
  int32_t droppedAtOnce_;
  // Messages no longer in the list; above 0, the list's first line says how many.
  int64_t leftOut_ = 0;
};

}  // namespace tavrine
