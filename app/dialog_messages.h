#pragma once

#include <string_view>

namespace tavrine {

// The lines that the dialog adds to the message list of its own; the settings check, SELECT and
// Build SQL keep theirs in commands/command_messages.h.
namespace DialogMessage {
// The first line of a message list that has let its oldest lines go, around their number.
inline constexpr std::string_view kLinesLeftOutBefore = "... ";
inline constexpr std::string_view kLinesLeftOutAfter = " earlier lines were left out of this list.";
}  // namespace DialogMessage

}  // namespace tavrine
