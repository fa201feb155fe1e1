#include "world/sql_row_scanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "world/world_messages.h"

namespace tavrine {

namespace {

constexpr std::size_t kChunkBytes = 1 << 20;

// What each byte may be to the scanner, looked up once per byte in its inner loops.
enum : uint8_t {
  kBlank = 1,
  kMayStartSkip = 2,  // a blank, or the first character of a comment
  kEndsPlainRun = 4,  // in a value: a character to look at one by one
};

constexpr std::array<uint8_t, 256> kCharacterKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (const char c : {' ', '\t', '\r', '\f', '\v', '\n'}) {
    kinds[static_cast<unsigned char>(c)] = kBlank | kMayStartSkip | kEndsPlainRun;
  }
  for (const char c : {'#', '-', '/'})
    kinds[static_cast<unsigned char>(c)] = kMayStartSkip | kEndsPlainRun;
  for (const char c : {',', '(', ')'}) kinds[static_cast<unsigned char>(c)] = kEndsPlainRun;
  for (const char c : {'\'', '"', '`'}) kinds[static_cast<unsigned char>(c)] = kEndsPlainRun;
  return kinds;
}();

// Appends what fits of `piece` within SqlValue::kMostKept bytes.
void Keep(std::string& text, std::string_view piece) {
  const std::size_t room = SqlValue::kMostKept - std::min(text.size(), SqlValue::kMostKept);
  text.append(piece.substr(0, room));
}

void Keep(std::string& text, char c) {
  if (text.size() < SqlValue::kMostKept) text.push_back(c);
}

uint8_t KindOf(char c) {
  return kCharacterKinds[static_cast<unsigned char>(c)];
}

// A word of eight bytes with `c` in each.
constexpr uint64_t EveryByte(char c) {
  return 0x0101010101010101ULL * static_cast<unsigned char>(c);
}

// The high bit of each byte of `word` that is 0, and perhaps of a 1 byte above a 0 byte: the
// lowest bit set always marks the first 0 byte, which is all that is read of it.
constexpr uint64_t ZeroBytes(uint64_t word) {
  return (word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL;
}

// The first byte in [from, stop) that is `quote`, a line end, or (with `escapes`) a backslash;
// `stop` when there is none. Strings such as a damage list run to hundreds of plain bytes, so
// they are passed over eight at a time.
const char* FindStringStop(const char* from, const char* stop, char quote, bool escapes) {
  const uint64_t quotes = EveryByte(quote);
  const uint64_t lineEnds = EveryByte('\n');
  // Without escapes a second quote stands in for the backslash: the same test, nothing more found.
  const uint64_t backslashes = EveryByte(escapes ? '\\' : quote);
  const char* p = from;
  while (stop - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const uint64_t found =
        ZeroBytes(word ^ quotes) | ZeroBytes(word ^ lineEnds) | ZeroBytes(word ^ backslashes);
    if (found != 0) {
      // The bytes are read in memory order, which is the order of the bits only on a
      // little-endian machine.
      if constexpr (std::endian::native == std::endian::little) {
        return p + std::countr_zero(found) / 8;
      }
      break;
    }
    p += 8;
  }
  while (p != stop && *p != quote && *p != '\n' && !(escapes && *p == '\\')) ++p;
  return p;
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsWordCharacter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

bool IsKeyword(std::string_view word, std::string_view keyword) {
  if (word.size() != keyword.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char upper =
        (word[i] >= 'a' && word[i] <= 'z') ? static_cast<char>(word[i] - 32) : word[i];
    if (upper != keyword[i]) return false;
  }
  return true;
}

// The character that a backslash and `c` stand for, as MySQL and MariaDB read them.
char Unescaped(int c) {
  switch (c) {
    case '0':
      return '\0';
    case 'b':
      return '\b';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'Z':
      return '\x1A';
    default:
      return static_cast<char>(c);
  }
}

}  // namespace

SqlRowScanner::SqlRowScanner(std::FILE* stream, uint32_t decodedValues)
    : stream_(stream), decodedValues_(decodedValues), buffer_(kChunkBytes) {}

bool SqlRowScanner::Refill() {
  if (metNul_ || readFailed_ || stream_ == nullptr) return false;
  std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
  passed_ += static_cast<int64_t>(pos_);
  end_ -= pos_;
  pos_ = 0;
  const std::size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, stream_);
  if (read == 0) {
    readFailed_ = std::ferror(stream_) != 0;
    return false;
  }
  const void* nul = std::memchr(buffer_.data() + end_, '\0', read);
  if (nul != nullptr) {
    // The bytes before it are read as usual; the scan ends there.
    metNul_ = true;
    end_ = static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.data());
    return end_ > pos_;
  }
  end_ += read;
  return true;
}

int SqlRowScanner::PeekSecond() {
  if (end_ - pos_ < 2) Refill();
  if (end_ - pos_ < 2) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_ + 1]);
}

bool SqlRowScanner::Fail(std::string_view what, int64_t line) {
  if (error_) return false;
  if (pos_ == end_ && metNul_) {
    error_ = SqlScanError{world_messages::kNotText, line_};
  } else if (pos_ == end_ && readFailed_) {
    error_ = SqlScanError{world_messages::kCannotBeRead, line_};
  } else {
    error_ = SqlScanError{what, line};
  }
  return false;
}

std::optional<SqlScanError> SqlRowScanner::Scan(const RowHandler& onRow) {
  onRow_ = &onRow;
  // A UTF-8 byte-order mark, as Windows editors write it.
  if (Peek() == 0xEF && PeekSecond() == 0xBB && end_ - pos_ >= 3 &&
      static_cast<unsigned char>(buffer_[pos_ + 2]) == 0xBF) {
    pos_ += 3;
  }
  ScanStatements();
  return error_;
}

std::optional<SqlScanError> SqlRowScanner::ScanUpTo(const ScanHandover& handover,
                                                    const RowHandler& onRow) {
  handover_ = handover;
  reachedHandover_ = false;
  return Scan(onRow);
}

std::optional<SqlScanError> SqlRowScanner::ScanFrom(ScanHandover::At at, const RowHandler& onRow) {
  onRow_ = &onRow;
  if (at == ScanHandover::At::kRow) ReadRows();
  if (!error_) ScanStatements();
  return error_;
}

bool SqlRowScanner::AtHandover(ScanHandover::At at) {
  if (!handover_) return false;
  const int64_t offset = passed_ + static_cast<int64_t>(pos_);
  if (offset < handover_->offset) return false;
  reachedHandover_ = offset == handover_->offset && at == handover_->at && backslashEscapes_;
  handover_.reset();
  return reachedHandover_;
}

void SqlRowScanner::ScanStatements() {
  while (!error_ && !reachedHandover_ && SkipBlanksAndComments()) {
    const int c = Peek();
    if (c == kEnd) break;
    if (c == ';') {
      Get();
      continue;
    }
    if (AtHandover(ScanHandover::At::kStatement)) return;
    const std::string_view word = ReadWord();
    if (IsKeyword(word, "INSERT") || IsKeyword(word, "REPLACE")) {
      ReadInsert();
    } else {
      // The SQLite shell's dump opens with a PRAGMA; SQLite takes a backslash as it stands.
      if (IsKeyword(word, "PRAGMA")) backslashEscapes_ = false;
      SkipStatement();
    }
  }
  // Reaching the end early, at a NUL byte or a failed read, is a fault of its own (the scan that
  // takes over at a handover meets it in its turn).
  if (!error_ && !reachedHandover_ && (metNul_ || readFailed_)) Fail({}, line_);
}

bool SqlRowScanner::SkipComment(int introducer) {
  const int64_t startLine = line_;
  if (introducer == '/') {
    Get();
    Get();
    for (;;) {
      const int c = Get();
      if (c == kEnd) return Fail(world_messages::kUnclosedComment, startLine);
      if (c == '*' && Peek() == '/') {
        Get();
        return true;
      }
    }
  }
  // "#" or "--": to the end of the line.
  for (int c = Get(); c != kEnd && c != '\n'; c = Get()) {
  }
  return true;
}

bool SqlRowScanner::SkipBlanksAndComments() {
  // Most calls stand on a value or a comma already.
  if (pos_ != end_ && (KindOf(buffer_[pos_]) & kMayStartSkip) == 0) return true;
  return SkipAtBlankOrComment();
}

bool SqlRowScanner::SkipAtBlankOrComment() {
  for (;;) {
    while (pos_ != end_ && (KindOf(buffer_[pos_]) & kBlank) != 0) {
      if (buffer_[pos_] == '\n') ++line_;
      ++pos_;
    }
    const int c = Peek();
    if (c == kEnd || (kCharacterKinds[c] & kMayStartSkip) == 0) return true;
    if (IsBlank(c)) {
      continue;
    } else if (c == '#' || ((c == '-' || c == '/') && PeekSecond() == (c == '-' ? '-' : '*'))) {
      if (!SkipComment(c)) return false;
    } else {
      return true;
    }
  }
}

std::string_view SqlRowScanner::ReadWord() {
  word_.clear();
  while (IsWordCharacter(Peek())) word_.push_back(static_cast<char>(Get()));
  return word_;
}

bool SqlRowScanner::ReadQuoted(char quote, std::string* text) {
  const int64_t startLine = line_;
  const bool escapes = quote != '`' && backslashEscapes_;
  for (;;) {
    if (pos_ == end_ && !Refill()) return Fail(world_messages::kUnterminatedString, startLine);
    // The plain run up to the next quote, backslash or line end, taken at once.
    const char* const from = buffer_.data() + pos_;
    const char* const stop = buffer_.data() + end_;
    const char* const p = FindStringStop(from, stop, quote, escapes);
    if (text != nullptr) Keep(*text, std::string_view(from, static_cast<std::size_t>(p - from)));
    pos_ += static_cast<std::size_t>(p - from);
    if (p == stop) continue;
    const int c = Get();
    if (c == '\\') {
      const int escaped = Get();
      if (escaped == kEnd) return Fail(world_messages::kUnterminatedString, startLine);
      if (text != nullptr) Keep(*text, Unescaped(escaped));
    } else if (c == '\n') {
      if (text != nullptr) Keep(*text, '\n');
    } else if (Peek() == quote) {
      Get();
      if (text != nullptr) Keep(*text, quote);
    } else {
      return true;
    }
  }
}

void SqlRowScanner::SkipStatement() {
  while (SkipBlanksAndComments()) {
    const int c = Get();
    if (c == kEnd || c == ';') return;
    if ((c == '\'' || c == '"' || c == '`') && !ReadQuoted(static_cast<char>(c), nullptr)) return;
  }
}

bool SqlRowScanner::SkipParenthesised() {
  int depth = 1;
  while (SkipBlanksAndComments()) {
    const int c = Get();
    if (c == kEnd) return false;
    if (c == '\'' || c == '"' || c == '`') {
      if (!ReadQuoted(static_cast<char>(c), nullptr)) return false;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return true;
    }
  }
  return false;
}

void SqlRowScanner::ReadInsert() {
  // Up to VALUES: the table's name, a column list, words such as INTO and IGNORE.
  while (SkipBlanksAndComments()) {
    const int c = Peek();
    if (c == kEnd) return;
    if (c == ';') {
      Get();
      return;
    }
    if (c == '\'' || c == '"' || c == '`') {
      Get();
      if (!ReadQuoted(static_cast<char>(c), nullptr)) return;
      continue;
    }
    if (c == '(') {
      Get();
      if (!SkipParenthesised()) return;
      continue;
    }
    const std::string_view word = ReadWord();
    if (word.empty()) {
      Get();
    } else if (IsKeyword(word, "VALUES") || IsKeyword(word, "VALUE")) {
      ReadRows();
      return;
    } else if (IsKeyword(word, "SELECT") || IsKeyword(word, "SET")) {
      SkipStatement();
      return;
    }
  }
}

void SqlRowScanner::ReadRows() {
  while (SkipBlanksAndComments()) {
    if (Peek() != '(') {
      // DEFAULT VALUES and the like hold no row of values.
      SkipStatement();
      return;
    }
    if (AtHandover(ScanHandover::At::kRow)) return;
    row_.line = line_;
    Get();
    if (!ReadRow()) return;
    const std::string_view problem = (*onRow_)(row_);
    if (!problem.empty()) {
      Fail(problem, row_.line);
      return;
    }
    if (!SkipBlanksAndComments()) return;
    const int c = Peek();
    if (c == kEnd) return;
    if (c == ',') {
      Get();
      continue;
    }
    // ";" ends the statement; ON DUPLICATE KEY UPDATE and the like are passed over to it.
    SkipStatement();
    return;
  }
}

bool SqlRowScanner::ReadRow() {
  row_.valueCount = 0;
  for (;;) {
    const std::size_t index = row_.valueCount;
    const bool decoded = index < ScannedRow::kMostDecoded && ((decodedValues_ >> index) & 1u) != 0;
    int closer = 0;
    if (!ReadValue(decoded ? &row_.values[index] : nullptr, closer)) return false;
    ++row_.valueCount;
    if (closer == ')') return true;
  }
}

bool SqlRowScanner::ReadValue(SqlValue* value, int& closer) {
  enum class Seen { kNothing, kStrings, kOther } seen = Seen::kNothing;
  if (value != nullptr) value->text.clear();
  int depth = 0;
  for (;;) {
    if (!SkipBlanksAndComments()) return false;
    // The plain run of a number or a word, taken at once.
    const char* const from = buffer_.data() + pos_;
    const char* const stop = buffer_.data() + end_;
    const char* p = from;
    while (p != stop && (KindOf(*p) & kEndsPlainRun) == 0) ++p;
    if (p != from) {
      if (value != nullptr)
        Keep(value->text, std::string_view(from, static_cast<std::size_t>(p - from)));
      pos_ += static_cast<std::size_t>(p - from);
      seen = Seen::kOther;
      continue;
    }
    const int c = Get();
    if (c == kEnd) return Fail(world_messages::kUnclosedRow, row_.line);
    if (depth == 0 && (c == ',' || c == ')')) {
      closer = c;
      break;
    }
    if (c == '\'' || c == '"') {
      if (!ReadQuoted(static_cast<char>(c),
                      depth == 0 ? (value ? &value->text : nullptr) : nullptr)) {
        return false;
      }
      if (seen == Seen::kNothing) seen = Seen::kStrings;
      if (depth > 0) seen = Seen::kOther;
      continue;
    }
    seen = Seen::kOther;
    if (c == '`') {
      if (!ReadQuoted('`', nullptr)) return false;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (value != nullptr) Keep(value->text, static_cast<char>(c));
  }
  if (value != nullptr) {
    if (seen == Seen::kStrings) {
      value->kind = SqlValue::Kind::kString;
    } else if (IsKeyword(value->text, "NULL")) {
      value->kind = SqlValue::Kind::kNull;
    } else {
      value->kind = SqlValue::Kind::kOther;
    }
  }
  return true;
}

}  // namespace tavrine
