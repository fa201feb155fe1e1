#include "config/line_writer.h"

#include <utility>

#include "config/background_writer.h"

namespace tavrine {

namespace {

// Lines collect in memory and reach the file in blocks of about this size; a block holds the
// line that fills it whole.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::size_t kBlockRoom = kBlockSize + 4096;

}  // namespace

LineWriter::LineWriter() = default;

LineWriter::LineWriter(std::string path) : path_(std::move(path)) {
  failed_ = !CreatePendingFile(path_, file_);
  if (!failed_) buffer_.reserve(kBlockRoom);
}

LineWriter LineWriter::Scratch(const std::string& folder) {
  LineWriter writer;
  writer.scratch_ = true;
  writer.failed_ = !CreateScratchFile(folder, writer.file_);
  if (!writer.failed_) writer.buffer_.reserve(kBlockRoom);
  return writer;
}

LineWriter::LineWriter(LineWriter&& other) noexcept
    : path_(std::move(other.path_)),
      scratch_(other.scratch_),
      file_(std::exchange(other.file_, PendingFile{})),
      buffer_(std::move(other.buffer_)),
      background_(std::move(other.background_)),
      failed_(other.failed_),
      finished_(other.finished_),
      finishResult_(other.finishResult_),
      closed_(other.closed_),
      result_(other.result_) {
  other.closed_ = true;
}

LineWriter::~LineWriter() {
  Close();
  if (scratch_) DiscardPendingFile(file_);
}

void LineWriter::WriteLine(std::string_view text) {
  if (failed_ || finished_) {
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
    HandOver();
  }
}

void LineWriter::WriteBytes(std::string_view bytes) {
  if (failed_ || finished_) {
    return;
  }
  buffer_.append(bytes);
  if (buffer_.size() >= kBlockSize) {
    HandOver();
  }
}

void LineWriter::HandOver() {
  if (!background_) background_ = std::make_unique<BackgroundWriter>(file_);
  background_->Write(buffer_);
  buffer_.reserve(kBlockRoom);
  failed_ = failed_ || background_->Failed();
}

// A file that never filled a block is written here at once, without a thread.
void LineWriter::Flush() {
  if (background_) {
    if (!buffer_.empty()) background_->Write(buffer_);
    failed_ = !background_->Finish(file_.failure) || failed_;
    background_.reset();
  } else if (!failed_ && !buffer_.empty() &&
             !WritePendingBytes(file_, buffer_.data(), buffer_.size())) {
    failed_ = true;
  }
  buffer_.clear();
}

void LineWriter::StopWriting() {
  if (!background_) return;
  background_->Stop();
  background_.reset();
}

void LineWriter::Discard() {
  StopWriting();
  DiscardPendingFile(file_);
}

void LineWriter::Abandon() {
  if (closed_) {
    return;
  }
  closed_ = finished_ = true;
  buffer_.clear();
  Discard();
  result_ = finishResult_ = false;
}

bool LineWriter::Finish() {
  if (finished_) {
    return finishResult_;
  }
  finished_ = true;
  Flush();
  // The data must be on the disk before the file takes its name, or a crash could still leave
  // an empty file behind.
  finishResult_ = !failed_ && SyncPendingFile(file_);
  if (!finishResult_) Discard();
  return finishResult_;
}

bool LineWriter::Close() {
  if (closed_) {
    return result_;
  }
  const bool finished = Finish();
  closed_ = true;
  if (scratch_) return result_ = finished;
  if (!finished || !PutPendingFileInPlace(file_, path_)) {
    Discard();
    return result_ = false;
  }
  return result_ = true;
}

bool LineWriter::CopyTo(std::ostream& out) const {
  return finished_ && finishResult_ && CopyPendingFile(file_, out);
}

}  // namespace tavrine
