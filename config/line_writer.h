#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "config/file_access.h"

// Writes a text file line by line, every line ending in CR LF. The lines go to a temporary file
// beside the target; only a Close() that wrote and closed everything without error renames it
// over the target, so no half-written file ever stands at the target path and a failed write
// leaves an earlier file of that name untouched.
class LineWriter {
 public:
  explicit LineWriter(std::string path);
  // Closes the file if it is still open (see Close).
  ~LineWriter();
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  void WriteLine(std::string_view text);
  // True once a write has failed: no further line can reach the target, and Close() will fail.
  bool Failed() const { return failed_; }
  // Bytes exactly as given, no line end added or converted: for files that are not text (a
  // picture) that must reach their path whole or not at all, just as the lines do.
  void WriteBytes(std::string_view bytes);
  // True when every line reached the target path; on any failure the temporary file is removed
  // and the target is left as it was. A second call returns the first call's result.
  bool Close();
  // Gives the write up: the temporary file goes, the target stays as it was, and Close()
  // returns false. Does nothing once Close() has run.
  void Abandon();
  const std::string& Path() const { return path_; }

 private:
  // Hands the buffered lines to the temporary file; a failure marks the whole write failed.
  void Flush();

  std::string path_;
  PendingFile pending_;
  std::string buffer_;
  bool failed_ = false;
  bool closed_ = false;
  bool result_ = false;
};
