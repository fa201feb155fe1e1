#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrine {

// The system's folder for temporary files (TMPDIR, else /tmp; on Windows the user's temporary
// folder, ending in its separator).
std::string TemporaryFilesFolder();
// A new folder of this process alone in TemporaryFilesFolder(), its name beginning with
// `prefix`; its path ends in a separator. nullopt when none could be made.
std::optional<std::string> MakeTemporaryFolder(std::string_view prefix);

}  // namespace tavrine
