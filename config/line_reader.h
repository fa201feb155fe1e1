#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Hands out the lines of a text file one at a time, passing over empty lines and lines that
// begin with "//". A CR right before the LF belongs to the line end.
class LineReader {
 public:
  static constexpr std::size_t kMaxLineLength = 4095;

  // Opens the file and runs the opening check: the first line must read, hold at least one
  // character (its LF counts) and be no longer than kMaxLineLength.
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
  void Close();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string currentLine_;
  std::FILE* stream_ = nullptr;
  bool opened_ = false;
  bool atEnd_ = false;
};
