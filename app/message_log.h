#pragma once

#include <string_view>

#include "app/platform/control_ids.h"

class DialogWindow;

// The message list: every report of the tool is one line of it, the newest line selected.
class MessageLog {
 public:
  explicit MessageLog(DialogWindow& window, int listId = ControlId::kMessages)
      : window_(window), listId_(listId) {}

  // Adds the text as it stands (no prefix, no line end) and selects it.
  void Append(std::string_view text) const;
  void Clear() const;

 private:
  DialogWindow& window_;
  int listId_;
};
