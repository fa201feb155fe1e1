#include "app/control_values.h"

#include "app/platform/dialog_window.h"
#include "app/window_text.h"
#include "config/number_text.h"
#include "config/text_conversion.h"

namespace tavrine {

void ControlValues::SetText(int id, std::string_view text) const {
  window_.SetControlText(id, ToWindowText(text));
  afterTextSet_(id);
}

void ControlValues::SetInt(int id, int32_t value) const {
  SetText(id, IntToText(value));
}

void ControlValues::SetReal(int id, float value) const {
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
  return WideToNarrow(window_.GetControlText(id, capacity));
}

}  // namespace tavrine
