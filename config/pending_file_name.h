#pragma once

#include <string>

namespace tavrine {

// A name beside `target` that no other writer, in this or another process, picks at once. The
// target's own name is cut where the suffix would make the temporary name longer than a folder
// entry may be: every target name that can be created gets a temporary name that can.
std::string PendingFileName(const std::string& target, unsigned long processId);

}  // namespace tavrine
