#pragma once

#include <string>

namespace tavrine {

// The system's own words for why a call failed, as one line without a closing period, so that
// a message can end with them: "... -- nothing was written: No space left on device."
// On POSIX the C library's English wording, the same whatever the locale; on Windows the
// system's message in the language it speaks to the user. Safe on any thread.

// The words for `code`: an errno value on POSIX, a GetLastError() value on Windows.
std::string SystemErrorText(int code);

}  // namespace tavrine
