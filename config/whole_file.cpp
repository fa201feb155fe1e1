#include "config/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "config/file_access.h"

namespace tavrine {

namespace {

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// Large enough that a big picture takes few reads, small enough that a file claiming to be
// huge costs no more than it holds.
constexpr std::size_t kReadBlock = std::size_t{1} << 20;

}  // namespace

WholeFileRead ReadWholeFile(const std::string& path, std::size_t mostBytes,
                            std::vector<uint8_t>& bytes) {
  bytes.clear();
  const std::unique_ptr<std::FILE, FileCloser> stream(OpenForReading(path));
  if (!stream || !IsRegularFile(stream.get())) return WholeFileRead::kCannotRead;
  // A file that says it is too large is refused unread; one that grows meanwhile is caught below.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
  if (!error && size > mostBytes) return WholeFileRead::kTooLarge;
  // Read as it comes: one more byte than allowed is enough to know the file is too large.
  const std::size_t readLimit = mostBytes + 1;
  while (bytes.size() < readLimit) {
    const std::size_t had = bytes.size();
    bytes.resize(had + std::min(kReadBlock, readLimit - had));
    const std::size_t got = std::fread(bytes.data() + had, 1, bytes.size() - had, stream.get());
    bytes.resize(had + got);
    if (got == 0) break;
  }
  if (std::ferror(stream.get()) != 0) return WholeFileRead::kCannotRead;
  return bytes.size() > mostBytes ? WholeFileRead::kTooLarge : WholeFileRead::kRead;
}

}  // namespace tavrine
