#include "config/line_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

// Lines collect in memory and reach the file in blocks of about this size.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr int kNameAttempts = 100;
// The longest name of one folder entry (NAME_MAX on Linux file systems).
constexpr std::size_t kMaxNameLength = 255;

// A name beside the target that no other writer, in this or another process, picks at once.
// The target's own name is cut where the suffix would make the temporary name longer than the
// file system allows: every target name that can be created gets a temporary name that can.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string suffix = ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(ticks % 1000000);
  const std::size_t slash = target.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t nameKept = std::min(target.size() - nameStart, kMaxNameLength - suffix.size());
  return target.substr(0, nameStart + nameKept) + suffix;
}

// Creates the temporary file exclusively. It gets the permissions a newly created target would
// get, or those of the target that it is to replace.
std::FILE* CreateTemporary(const std::string& target, std::string& temporaryPath) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporaryPath = TemporaryName(target);
    const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) {
        continue;
      }
      break;
    }
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
      fchmod(fd, existing.st_mode & 07777);
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
      close(fd);
      unlink(temporaryPath.c_str());
      break;
    }
    std::setvbuf(stream, nullptr, _IONBF, 0);  // the writer buffers itself
    return stream;
  }
  temporaryPath.clear();
  return nullptr;
}

}  // namespace

LineWriter::LineWriter(std::string path) : path_(std::move(path)) {
  stream_ = CreateTemporary(path_, temporaryPath_);
  failed_ = stream_ == nullptr;
  if (!failed_) {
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
      std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) {
    failed_ = true;
  }
  buffer_.clear();
}

void LineWriter::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporaryPath_.empty()) {
    unlink(temporaryPath_.c_str());
  }
}

void LineWriter::Abandon() {
  if (closed_) {
    return;
  }
  closed_ = true;
  buffer_.clear();
  Discard();
  result_ = false;
}

bool LineWriter::Close() {
  if (closed_) {
    return result_;
  }
  closed_ = true;
  Flush();
  // The data must be on the disk before the rename makes it the target, or a crash could
  // still leave an empty file behind.
  if (failed_ || std::fflush(stream_) != 0 || fsync(fileno(stream_)) != 0) {
    Discard();
    return result_ = false;
  }
  const int closeResult = std::fclose(stream_);
  stream_ = nullptr;
  if (closeResult != 0 || std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
    Discard();
    return result_ = false;
  }
  return result_ = true;
}
