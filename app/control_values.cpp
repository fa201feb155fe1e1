/*
 * Carries texts and numbers to and from the form's boxes. The number setters go through SetText
 * and the readers through Read, so one rule decides when remembered bytes stand in for the shown
 * text.
 */
#include "app/control_values.h"

#include <algorithm>

#include "app/platform/dialog_window.h"
#include "app/platform/screen_text.h"
#include "app/window_text.h"
#include "config/number_text.h"
#include "config/text_conversion.h"

namespace tavrine {

void ControlValues::SetText(int id, std::string_view text) {
  std::string shown = ToWindowText(text);
  if (IsUtf8(text)) {
    setBytes_.erase(id);
  } else {
    setBytes_[id] = SetBytes{std::string(text), shown};
  }
  // The record above is settled first, because the handler run below may read this box or set it
  // again.
  window_.SetControlText(id, shown);
  afterTextSet_(id);
}

void ControlValues::SetInt(int id, int32_t value) {
  SetText(id, IntToText(value));
}

void ControlValues::SetReal(int id, float value) {
  SetText(id, RealToText(value, kShownDecimals));
}

int32_t ControlValues::ReadInt(int id) const {
  return ParseInt(Read(id, kIntCapacity));
}

float ControlValues::ReadReal(int id) const {
  return ParseReal(Read(id, kRealCapacity));
}

std::string ControlValues::ReadText(int id) const {
  return Read(id, kTextCapacity);
}

std::string ControlValues::Read(int id, int capacity) const {
  std::string shown = window_.GetControlText(id, capacity);
  // A text ends at its first zero character, as a window's text does.
  shown.resize(std::min(shown.find('\0'), shown.size()));
  const auto set = setBytes_.find(id);
  // The remembered text is cut as the window cut its answer, so a long text still counts as
  // unchanged.
  if (set == setBytes_.end() || CutToCapacity(set->second.shown, capacity) != shown) return shown;
  // Shown one character per byte.
  return set->second.bytes.substr(0, CharacterCount(shown));
}

}  // namespace tavrine
