#pragma once

#include <string>

// Whether anything (a file, a folder, ...) stands at the path. The readers test only this before
// they open a file; a folder or an unreadable file then reads as a file without lines.
bool PathExists(const std::string& path);
