#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The file calls that differ between POSIX and Windows, for paths given as the logic's bytes
// (UTF-8 on Windows, where they are handed to the wide-character calls). Every stream is binary:
// what is written arrives as given, line ends included.

// The file at `path` opened for reading; null when it cannot be opened.
std::FILE* OpenForReading(const std::string& path);
// Whether an open stream reads a regular file (not a folder or a device).
bool IsRegularFile(std::FILE* stream);
// `path` as the standard library's path type, for std::filesystem calls.
std::filesystem::path NativePath(const std::string& path);
// Removes the file at `path`; false when nothing was removed.
bool RemoveFile(const std::string& path);

// A file being written under a name of its own beside its target, until it takes the target's
// place whole.
struct PendingFile {
  std::FILE* stream = nullptr;
  std::string temporaryPath;
};

// Creates a fresh file beside `target`, under a name that no other writer picks at once; it gets
// the permissions a newly created target would get, or those of the target it is to replace.
// An empty stream when none could be made.
PendingFile CreatePendingFile(const std::string& target);
// Brings the data to the disk, closes the file and puts it in place of `target`, replacing an
// earlier file there. On failure the pending file is discarded and the target left as it was.
bool CommitPendingFile(PendingFile& file, const std::string& target);
// Closes and removes the pending file; the target stays as it was.
void DiscardPendingFile(PendingFile& file);
