#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tavrine {

// The file calls that differ between POSIX and Windows, for paths given as the logic's bytes
// (UTF-8 on Windows, where they are handed to the wide-character calls). Files being written
// have a seam of their own (config/pending_file.h).

// The file at `path` opened for reading; null when it cannot be opened.
std::FILE* OpenForReading(const std::string& path);
// Whether an open stream reads a regular file (not a folder or a device).
bool IsRegularFile(std::FILE* stream);
// The size in bytes of the file an open stream reads; -1 when it cannot be told.
int64_t SizeOfFile(std::FILE* stream);
// Moves the reading position of a stream to `offset` bytes from the start, beyond 2 GiB too.
bool SeekTo(std::FILE* stream, int64_t offset);
// `path` as the standard library's path type, for std::filesystem calls.
std::filesystem::path NativePath(const std::string& path);

}  // namespace tavrine
