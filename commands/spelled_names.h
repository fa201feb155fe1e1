#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tavrine {

// Where a value is written by name: in the settings files, or on tavrine-cli's command line,
// which spells the same values in lower case.
enum class Spelling { kSettings, kCommandLine };

// One value with its name in each spelling.
template <typename Value>
struct SpelledName {
  Value value;
  std::string_view inSettings;
  std::string_view onCommandLine;
};

// The value whose name in `spelling` is exactly `text`; none when no name is.
template <typename Value>
std::optional<Value> ValueNamed(std::span<const SpelledName<Value>> names, std::string_view text,
                                Spelling spelling) {
  for (const SpelledName<Value>& name : names) {
    if (text == (spelling == Spelling::kSettings ? name.inSettings : name.onCommandLine)) {
      return name.value;
    }
  }
  return std::nullopt;
}

}  // namespace tavrine
