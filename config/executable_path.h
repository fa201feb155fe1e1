#pragma once

#include <optional>
#include <string>

namespace tavrine {

// The full path of the running executable as the system gives it; nullopt when it cannot say.
std::optional<std::string> ExecutablePath();

}  // namespace tavrine
