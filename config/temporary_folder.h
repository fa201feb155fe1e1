#pragma once

#include <optional>
#include <string>
#include <string_view>

// A new folder of this process alone under the system's folder for temporary files, its name
// beginning with `prefix`; its path ends in a separator. nullopt when none could be made.
std::optional<std::string> MakeTemporaryFolder(std::string_view prefix);
// Removes an empty folder; false when it is not removed.
bool RemoveEmptyFolder(const std::string& path);
