#pragma once

#include <functional>
#include <vector>

#include "app/platform/dialog_window.h"

namespace tavrine {

// Notes every notification the window sends, in order, and can react to a text change the way
// the dialog logic does (by setting texts from inside the handler).
struct RecordingEvents : DialogEvents {
  enum class Kind { kInit, kClicked, kTextChanged, kSliderReleased };
  struct Event {
    Kind kind;
    int id;
    bool operator==(const Event&) const = default;
  };

  void OnInitDialog() override {
    events.push_back({Kind::kInit, 0});
    if (onInit) onInit();
  }
  void OnClicked(int id) override { events.push_back({Kind::kClicked, id}); }
  void OnTextChanged(int id) override {
    events.push_back({Kind::kTextChanged, id});
    if (onTextChanged) onTextChanged(id);
  }
  void OnSliderReleased(int id) override { events.push_back({Kind::kSliderReleased, id}); }

  std::vector<Event> events;
  std::function<void()> onInit;
  std::function<void(int)> onTextChanged;
};

}  // namespace tavrine
