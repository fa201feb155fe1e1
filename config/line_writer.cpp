#include "config/line_writer.h"

#include <utility>

#include "config/file_access.h"

namespace {

// Lines collect in memory and reach the file in blocks of about this size.
constexpr std::size_t kBlockSize = 256 * 1024;

}  // namespace

LineWriter::LineWriter(std::string path) : path_(std::move(path)) {
  pending_ = CreatePendingFile(path_);
  failed_ = pending_.stream == nullptr;
  if (!failed_) {
    std::setvbuf(pending_.stream, nullptr, _IONBF, 0);  // the writer buffers itself
    buffer_.reserve(kBlockSize + 4096);
  }
}

LineWriter::~LineWriter() {
  Close();
}

void LineWriter::WriteLine(std::string_view text) {
  if (failed_ || closed_) {
    return;  // nothing more can reach the target; do not pile the lines up in memory
  }
  // Every LF in the text becomes a line end of its own, written as CR LF.
  for (std::size_t lineFeed; (lineFeed = text.find('\n')) != std::string_view::npos;) {
    buffer_.append(text.substr(0, lineFeed));
    buffer_.append("\r\n");
    text.remove_prefix(lineFeed + 1);
  }
  buffer_.append(text);
  buffer_.append("\r\n");
  if (buffer_.size() >= kBlockSize) {
    Flush();
  }
}

void LineWriter::WriteBytes(std::string_view bytes) {
  if (failed_ || closed_) {
    return;
  }
  buffer_.append(bytes);
  if (buffer_.size() >= kBlockSize) {
    Flush();
  }
}

void LineWriter::Flush() {
  if (!failed_ && !buffer_.empty() &&
      std::fwrite(buffer_.data(), 1, buffer_.size(), pending_.stream) != buffer_.size()) {
    failed_ = true;
  }
  buffer_.clear();
}

void LineWriter::Abandon() {
  if (closed_) {
    return;
  }
  closed_ = true;
  buffer_.clear();
  DiscardPendingFile(pending_);
  result_ = false;
}

bool LineWriter::Close() {
  if (closed_) {
    return result_;
  }
  closed_ = true;
  Flush();
  if (failed_) {
    DiscardPendingFile(pending_);
    return result_ = false;
  }
  return result_ = CommitPendingFile(pending_, path_);
}
