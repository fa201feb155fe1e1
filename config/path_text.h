#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// Where a path's folders end. On Windows either slash ends a folder, as the system itself takes
// them; on POSIX a backslash is an ordinary character of a file name.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The folder part of a path with its last separator; empty for a bare name.
inline std::string FolderOfPath(std::string_view path) {
  const std::size_t separator = path.find_last_of(kPathSeparators);
  return separator == std::string_view::npos ? std::string()
                                             : std::string(path.substr(0, separator + 1));
}

}  // namespace tavrine
