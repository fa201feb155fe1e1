#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrine {

// One value of a row as the file writes it.
struct SqlValue {
  enum class Kind {
    kString,  // one quoted string (or several side by side), its text unescaped
    kNull,    // NULL in any case
    kOther,   // a number or any other expression: its text without blanks
  };
  // The most of a value's text that is kept, far more than any column the build reads holds: a
  // longer value is cut there, so that a huge value costs no more memory.
  static constexpr std::size_t kMostKept = 4096;
  Kind kind = Kind::kOther;
  std::string text;
  bool Cut() const { return text.size() >= kMostKept; }
};

// One row of an INSERT statement: its first values, decoded where asked, and where it stands.
struct ScannedRow {
  static constexpr std::size_t kMostDecoded = 8;
  std::array<SqlValue, kMostDecoded> values;
  // Every value of the row, those passed over included.
  std::size_t valueCount = 0;
  // The line of the row's "(", counting from 1.
  int64_t line = 0;
};

// Why a scan ended before the end of the file: a text of world_messages and the line it names.
struct SqlScanError {
  std::string_view what;
  int64_t line = 0;
};

// A place in a file where a scan that reached it may hand the rest to a second scan that began
// there: at the byte offset of a row's "(" (after a "," that ended the row before) or of a word
// that begins a statement, with backslashes read as escapes.
struct ScanHandover {
  enum class At { kRow, kStatement };
  int64_t offset = 0;
  At at = At::kRow;
};

// Reads the rows of the INSERT (and REPLACE) statements of an SQL file as SQL clients and dump
// tools write them, a part of the file at a time: one or many rows a statement, with or without a
// column list; "--", "#" and "/* */" comments (and "/*! */", which only MySQL runs); strings in
// single or double quotes with doubled quotes and backslash escapes (MySQL's and MariaDB's rule;
// from a PRAGMA statement on, which only SQLite knows and its shell's dump opens with, a backslash
// is a plain character as SQLite takes it); names in backticks. Every other statement is passed
// over up to its ";". A NUL byte ends the scan: the file is not text.
class SqlRowScanner {
 public:
  // Handed each row in file order; a non-empty answer ends the scan with that reason at the
  // row's line.
  using RowHandler = std::function<std::string_view(const ScannedRow&)>;

  // Value i (from 0) of every row is decoded when bit i of `decodedValues` is set and i is below
  // ScannedRow::kMostDecoded; the others are only counted.
  SqlRowScanner(std::FILE* stream, uint32_t decodedValues);

  // Scans the whole stream; the first fault, or none when the file was read to its end.
  std::optional<SqlScanError> Scan(const RowHandler& onRow);
  // Scans the stream from its start and ends at `handover` if it comes to it as a place of its
  // kind; else, having passed it, to the end of the file. The first fault, or none.
  std::optional<SqlScanError> ScanUpTo(const ScanHandover& handover, const RowHandler& onRow);
  // Whether the last ScanUpTo ended at its handover, at Line().
  bool ReachedHandover() const { return reachedHandover_; }
  // Scans a stream that stands at a handover of kind `at`, on as if a scan from the start had
  // reached it; lines count from 1 there.
  std::optional<SqlScanError> ScanFrom(ScanHandover::At at, const RowHandler& onRow);
  // The line of the reading position, counting from 1.
  int64_t Line() const { return line_; }

 private:
  static constexpr int kEnd = -1;

  int Peek() {
    if (pos_ == end_ && !Refill()) return kEnd;
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  int Get() {
    const int c = Peek();
    if (c != kEnd) {
      ++pos_;
      if (c == '\n') ++line_;
    }
    return c;
  }
  // The character after the next one, kEnd when there is none.
  int PeekSecond();
  // Keeps the bytes not yet read and reads more behind them; false when none came.
  bool Refill();
  // True when the reading position is the handover, of kind `at`: the scan then stops there.
  // Once past it, no place is.
  bool AtHandover(ScanHandover::At at);
  void ScanStatements();

  // Sets the error (a NUL byte or a failed read met on the way takes precedence); returns false.
  bool Fail(std::string_view what, int64_t line);
  // Passes over blanks and comments; false at an unclosed comment.
  bool SkipBlanksAndComments();
  bool SkipAtBlankOrComment();
  bool SkipComment(int introducer);
  // The letters, digits, "_" and "$" at the reading position; empty when there are none.
  std::string_view ReadWord();
  // Reads a quoted string or name up to its closing `quote`, which has been read; the text goes
  // into `text` unless it is null.
  bool ReadQuoted(char quote, std::string* text);
  void SkipStatement();
  bool SkipParenthesised();
  void ReadInsert();
  void ReadRows();
  // Reads the values after a row's "(" up to its ")".
  bool ReadRow();
  // Reads one value up to the "," or ")" that ends it, which it reads and returns in `closer`.
  bool ReadValue(SqlValue* value, int& closer);

  std::FILE* stream_;
  uint32_t decodedValues_;
  const RowHandler* onRow_ = nullptr;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // The bytes of the stream before buffer_[0].
  int64_t passed_ = 0;
  std::optional<ScanHandover> handover_;
  bool reachedHandover_ = false;
  int64_t line_ = 1;
  bool metNul_ = false;
  bool readFailed_ = false;
  bool backslashEscapes_ = true;
  std::optional<SqlScanError> error_;
  std::string word_;
  ScannedRow row_;
};

}  // namespace tavrine
