#pragma once

#include <string>

#include "config/pending_file.h"

namespace tavrine {

// The call that creates a file without a name in `folder`: a descriptor, or -1 with errno set as
// the system sets it. Where the file system has no such files the pending file falls back to a
// temporary name; a caller can hand in a call that fails as such a file system does.
using UnnamedFileCreator = int (*)(const std::string& folder);

// The system's call (open with O_TMPFILE).
int CreateUnnamedFile(const std::string& folder);

// CreatePendingFile and CreateScratchFile with the call that makes the file without a name.
bool CreatePendingFile(const std::string& target, PendingFile& file,
                       UnnamedFileCreator createUnnamed);
bool CreateScratchFile(const std::string& folder, PendingFile& file,
                       UnnamedFileCreator createUnnamed);

}  // namespace tavrine
