#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
//
// The window holds UTF-8. A text set here that is not UTF-8 (shown one character per byte)
// reads back as the bytes that were set while the box still shows them, so that a setting
// written in Latin-1 reaches the commands unchanged; once the operator changes it, it reads
// back as the UTF-8 of what the box shows.
class ControlValues {
 public:
  // Read capacities in window characters, terminator included: what the form rules read.
  static constexpr int kIntCapacity = kWholeNumberCharacters + 1;
  static constexpr int kRealCapacity = kRealCharacters + 1;
  static constexpr int kTextCapacity = kOutputFileNameCharacters + 1;

  using TextSetHandler = std::function<void(int id)>;

  ControlValues(DialogWindow& window, TextSetHandler afterTextSet)
      : window_(window), afterTextSet_(std::move(afterTextSet)) {}

  void SetText(int id, std::string_view text);
  void SetInt(int id, int32_t value);
  // Shown with four decimals.
  void SetReal(int id, float value);

  int32_t ReadInt(int id) const;
  float ReadReal(int id) const;
  std::string ReadText(int id) const;

 private:
  std::string Read(int id, int capacity) const;

  // A text set that is not UTF-8, and how the window was given it.
  struct SetBytes {
    std::string bytes;
    std::string shown;
  };

  DialogWindow& window_;
  TextSetHandler afterTextSet_;
  std::map<int, SetBytes> setBytes_;
};

}  // namespace tavrine
