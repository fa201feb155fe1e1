#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "config/pending_file.h"

namespace tavrine {

// Writes a text file line by line, every line ending in CR LF. The lines go to a file that has
// no name (or a temporary one beside the target, where the file system cannot do without) until
// Close() has written and flushed everything without error; only then does it take the target's
// name, replacing an earlier file at once. So no half-written file ever stands at the target
// path, a failed or stopped write leaves an earlier file untouched, and a process that ends
// early leaves nothing behind.
//
// Lines collect in blocks; once a file outgrows one block, the blocks are written on a thread
// of the writer's own while the caller writes the next lines, a few blocks at most in memory.
class BackgroundWriter;

class LineWriter {
 public:
  explicit LineWriter(std::string path);
  // A file that is never put anywhere: it lives in `folder` without a name, to be copied out
  // with CopyTo after Finish(), and goes when the writer does.
  static LineWriter Scratch(const std::string& folder);
  // Closes the file if it is still open (see Close).
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;
  LineWriter(LineWriter&& other) noexcept;
  LineWriter& operator=(LineWriter&&) = delete;

  void WriteLine(std::string_view text);
  // True once a write has failed: no further line can reach the target, and Close() will fail.
  // A write that fails on the writer's thread shows here by the time the next block is handed
  // over, and in Finish() and Close() at the latest.
  bool Failed() const { return failed_; }
  // Why the file could not be made, written, flushed or put in place, in the system's words
  // (SystemErrorText): known once Finish() or Close() has returned false.
  const std::string& FailureReason() const { return file_.failure; }
  // Bytes exactly as given, no line end added or converted: for files that are not text (a
  // picture) that must reach their path whole or not at all, just as the lines do.
  void WriteBytes(std::string_view bytes);
  // Writes out and flushes to the disk everything written so far; the file is complete but not
  // yet in place. False when some line did not arrive. A second call returns the first result.
  bool Finish();
  // Finish(), then puts the file in place. True when every line reached the target path; on any
  // failure the file goes and the target is left as it was. A second call returns the first
  // call's result. A scratch file is only finished.
  bool Close();
  // Gives the write up: the file goes, the target stays as it was, and Close() returns false.
  // Does nothing once Close() has run.
  void Abandon();
  // Copies a finished file, from its start, to `out`; false when it cannot be read or `out`
  // fails.
  bool CopyTo(std::ostream& out) const;
  const std::string& Path() const { return path_; }

 private:
  LineWriter();
  // Hands a full block to the writer's thread, which starts with the first.
  void HandOver();
  // Writes out every block and waits for them; a failure marks the whole write failed.
  void Flush();
  // Ends the writer's thread, dropping the blocks that it has not written.
  void StopWriting();
  // Ends a failed write: the file goes, the target stays as it was.
  void Discard();

  std::string path_;
  bool scratch_ = false;
  PendingFile file_;
  std::string buffer_;
  std::unique_ptr<BackgroundWriter> background_;
  bool failed_ = false;
  bool finished_ = false;
  bool finishResult_ = false;
  bool closed_ = false;
  bool result_ = false;
};

}  // namespace tavrine
