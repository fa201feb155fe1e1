#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace tavrine {

// The platform's side of writing a file that no one sees before it is complete. Each call asks
// the operating system for one thing; the writer above decides when.
//
// Where the file system allows it the file has no name while it is written, so that nothing is
// left behind when the process ends early, even by a kill or a power cut; it gets its name only
// when it is put in place. Elsewhere it is written under a temporary name beside the target.
struct PendingFile {
  int descriptor = -1;
  std::string temporaryPath;  // the temporary name; empty while the file has no name
  // Why the last call below that failed on this file did, in the system's words
  // (SystemErrorText); empty until one has.
  std::string failure;
};

// Opens a file that is to replace `target`, in the target's folder, with the permissions a new
// target would get or those of the target it replaces. False when nothing could be created.
bool CreatePendingFile(const std::string& target, PendingFile& file);
// Opens a file in `folder` that never gets a name: a scratch copy that goes when it is closed.
bool CreateScratchFile(const std::string& folder, PendingFile& file);
// Appends the bytes; false when not all of them were written.
bool WritePendingBytes(PendingFile& file, const char* bytes, std::size_t size);
// Puts the written bytes on the disk, so that a crash after the file is in place cannot leave
// it empty.
bool SyncPendingFile(PendingFile& file);
// Gives the file the name `target`, replacing an earlier file of that name at once; closes it.
bool PutPendingFileInPlace(PendingFile& file, const std::string& target);
// Copies everything written so far to `out`, from the start of the file.
bool CopyPendingFile(const PendingFile& file, std::ostream& out);
// Closes the file and takes its temporary name away, if it has one.
void DiscardPendingFile(PendingFile& file);

}  // namespace tavrine
