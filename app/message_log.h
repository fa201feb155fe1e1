#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/platform/control_ids.h"

namespace tavrine {

class DialogWindow;

// The message list: every report of the tool is one line of it, the newest line selected. The
// log keeps the lines and hands them to the window, which only shows them.
//
// Bounded, so that a build of any size keeps the list's memory flat: it holds at most maxLines
// lines of messages. The append that would go past that lets the oldest droppedAtOnce lines go
// at once, and from then on the first line of the list says how many earlier lines were left
// out. Up to maxLines lines the list is every message, as appended.
//
// While a long command runs the window is shown new lines in batches, a few times a second:
// showing each one would lay the window's list out once per line.
class MessageLog {
 public:
  static constexpr int32_t kMaxLines = 100000;
  static constexpr int32_t kDroppedAtOnce = 10000;
  // How often a batch reaches the window: often enough to watch the lines go by.
  static constexpr std::chrono::milliseconds kBatchInterval{250};
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // droppedAtOnce lies between 1 and maxLines.
  explicit MessageLog(DialogWindow& window, int listId = ControlId::kMessages,
                      int32_t maxLines = kMaxLines, int32_t droppedAtOnce = kDroppedAtOnce,
                      Clock now = std::chrono::steady_clock::now);

  // Adds the text as it stands (no prefix, no line end), cut to the window's limit.
  void Append(std::string_view text);
  void Clear();
  // On every progress report of a long command. The first call starts a batch: from then on new
  // lines reach the window at such a call once kBatchInterval has passed since it was last shown
  // lines, and all of them at EndBatch.
  void Batch();
  // Ends a batch, if one runs: the window shows every line, and appends reach it at once again.
  void EndBatch();

 private:
  void DropOldestLines();
  // Hands the lines to the window.
  void Show();

  DialogWindow& window_;
  int listId_;
  int32_t maxLines_;
  int32_t droppedAtOnce_;
  Clock now_;
  std::shared_ptr<std::deque<std::string>> lines_;
  // Messages no longer in the list; above 0, the list's first line says how many.
  int64_t leftOut_ = 0;
  // The lines before this one are those the window was last shown.
  std::size_t unchanged_ = 0;
  bool batching_ = false;
  std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace tavrine
