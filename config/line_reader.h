#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tavrine {

// Hands out the lines of a text file one at a time, passing over empty lines and lines that
// begin with "//". A CR right before the LF belongs to the line end. A UTF-8 byte-order mark at
// the start of the file is passed over too, as the Windows editors that write it intend.
//
// A line longer than kMaxLineLength after the first line keeps its first kMaxLineLength
// characters; the rest of it up to its line end is skipped and reading goes on with the next
// line. A reader whose opening check failed (or that was closed) returns empty text and is at
// its end, so that every reading loop ends.
class LineReader {
 public:
  static constexpr std::size_t kMaxLineLength = 4095;

  // Opens the file and runs the opening check: the first line must read, hold at least one
  // character (its LF counts) and be no longer than kMaxLineLength. Only regular files open.
  explicit LineReader(std::string path);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool IsOpen() const { return opened_; }
  // The next line that is neither empty nor a comment, without its line end; empty text once
  // the end of the file has been reached (or the file could not be read).
  std::string ReadLine();
  // True from the read that reached the end of the file on.
  bool AtEnd() const;
  // Where the line that ReadLine returned last stands in the file, counting from 1 every line
  // there, empty and comment lines included; 0 before the first read.
  int64_t LineNumber() const { return lineNumber_; }
  // The line that ReadLine returned last was longer than kMaxLineLength and was cut.
  bool LineWasCut() const { return lineWasCut_; }
  void Close();
  const std::string& Path() const { return path_; }

 private:
  struct RawRead {
    bool tookCharacters = false;  // the LF of an empty line counts
    bool tooLong = false;
  };
  // Reads one line into `line` (at most kMaxLineLength characters kept, cut at a zero
  // character); reaching the end of the file sets atEnd_.
  RawRead ReadRawLine(std::string& line);
  // Passes over a byte-order mark at the start of the file, if there is one.
  void SkipByteOrderMark();
  // Makes more of the file available in chunk_; false at the end of the file or on an error.
  bool Refill();

  std::string path_;
  std::string currentLine_;
  std::FILE* stream_ = nullptr;
  bool opened_ = false;
  bool atEnd_ = false;
  int64_t lineNumber_ = 0;
  bool lineWasCut_ = false;
  std::vector<char> chunk_;
  std::size_t chunkPos_ = 0;
  std::size_t chunkEnd_ = 0;
};

}  // namespace tavrine
