#include "config/line_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "config/file_access.h"

namespace tavrine {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
// Windows editors begin a UTF-8 file with these three bytes; they are no part of its first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(std::string path) : path_(std::move(path)) {
  stream_ = OpenForReading(path_);
  // A folder opens on Linux but reads nothing; it is no text file.
  if (stream_ != nullptr && IsRegularFile(stream_)) {
    // The reader buffers itself; stdio's buffer would only copy everything once more.
    std::setvbuf(stream_, nullptr, _IONBF, 0);
    chunk_.resize(kChunkSize);
    SkipByteOrderMark();
    const RawRead check = ReadRawLine(currentLine_);
    currentLine_.clear();
    opened_ = check.tookCharacters && !check.tooLong;
  }
  // Back to the first line; an end of file met by the check stays met.
  if (opened_ && std::fseek(stream_, 0, SEEK_SET) == 0) {
    chunkPos_ = chunkEnd_ = 0;
    SkipByteOrderMark();
    return;
  }
  opened_ = false;
  Close();
}

LineReader::~LineReader() {
  Close();
}

bool LineReader::Refill() {
  if (atEnd_ || stream_ == nullptr) {
    return false;
  }
  chunkPos_ = 0;
  chunkEnd_ = std::fread(chunk_.data(), 1, chunk_.size(), stream_);
  // A read error ends the file as well: the loops of the callers must come to an end.
  return chunkEnd_ > 0;
}

void LineReader::SkipByteOrderMark() {
  if (!Refill()) return;
  const std::string_view start(chunk_.data(), chunkEnd_);
  if (start.substr(0, kByteOrderMark.size()) == kByteOrderMark) chunkPos_ = kByteOrderMark.size();
}

LineReader::RawRead LineReader::ReadRawLine(std::string& line) {
  line.clear();
  std::size_t rawLength = 0;  // characters of the line before its LF
  bool endedByLineFeed = false;
  for (;;) {
    if (chunkPos_ == chunkEnd_ && !Refill()) {
      atEnd_ = true;
      break;
    }
    const char* begin = chunk_.data() + chunkPos_;
    const std::size_t available = chunkEnd_ - chunkPos_;
    const auto* lineFeed = static_cast<const char*>(std::memchr(begin, '\n', available));
    const std::size_t length =
        lineFeed != nullptr ? static_cast<std::size_t>(lineFeed - begin) : available;
    // One character beyond the limit is kept for now: it may be the CR of the line end.
    const std::size_t room = kMaxLineLength + 1 - std::min(line.size(), kMaxLineLength + 1);
    line.append(begin, std::min(length, room));
    rawLength += length;
    chunkPos_ += length;
    if (lineFeed != nullptr) {
      ++chunkPos_;
      endedByLineFeed = true;
      break;
    }
  }
  RawRead result;
  result.tookCharacters = rawLength > 0 || endedByLineFeed;
  std::size_t lineLength = rawLength;
  if (endedByLineFeed && lineLength > 0 && lineLength == line.size() && line.back() == '\r') {
    line.pop_back();
    --lineLength;
  }
  if (lineLength > kMaxLineLength) {
    result.tooLong = true;
    line.resize(kMaxLineLength);
  }
  line.resize(std::strlen(line.c_str()));  // a zero character ends the line's text
  return result;
}

std::string LineReader::ReadLine() {
  for (;;) {
    if (atEnd_ || stream_ == nullptr) {
      atEnd_ = true;
      lineWasCut_ = false;
      currentLine_.clear();
      return currentLine_;
    }
    const RawRead read = ReadRawLine(currentLine_);
    if (!read.tookCharacters) {
      continue;  // the end of the file, met right after the last line end
    }
    ++lineNumber_;
    lineWasCut_ = read.tooLong;
    const bool comment =
        currentLine_.size() >= 2 && currentLine_[0] == '/' && currentLine_[1] == '/';
    if (!currentLine_.empty() && !comment) {
      return currentLine_;
    }
  }
}

bool LineReader::AtEnd() const {
  return atEnd_ || stream_ == nullptr;
}

void LineReader::Close() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
}

}  // namespace tavrine
