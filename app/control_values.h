#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "commands/form_rules.h"  // how the boxes show reals and how much of a text they read

namespace tavrine {

class DialogWindow;

// Puts texts and numbers into the form's controls and reads them back. Setting a text runs the
// box's text-changed handler at once, nested, exactly once per set, also when the text does not
// change: the window stays quiet about texts the program sets, so the handlers' chain of
// corrections is driven from here, independent of what the toolkit reports.
class ControlValues {
 public:
  // Read capacities in window characters, terminator included: what the form rules read.
  static constexpr int kIntCapacity = kWholeNumberCharacters + 1;
  static constexpr int kRealCapacity = kRealCharacters + 1;
  static constexpr int kTextCapacity = kOutputFileNameCharacters + 1;

  using TextSetHandler = std::function<void(int id)>;

  ControlValues(DialogWindow& window, TextSetHandler afterTextSet)
      : window_(window), afterTextSet_(std::move(afterTextSet)) {}

  void SetText(int id, std::string_view text) const;
  void SetInt(int id, int32_t value) const;
  // Shown with four decimals.
  void SetReal(int id, float value) const;

  int32_t ReadInt(int id) const;
  float ReadReal(int id) const;
  std::string ReadText(int id) const;

 private:
  std::string Read(int id, int capacity) const;

  DialogWindow& window_;
  TextSetHandler afterTextSet_;
};

}  // namespace tavrine
