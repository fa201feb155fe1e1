#include "world/world_reader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "config/file_access.h"
#include "world/sql_row_scanner.h"
#include "world/world_messages.h"

namespace tavrine {

namespace {

struct FileCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrorText(const std::string& path, std::optional<int64_t> line, std::string_view what) {
  std::string text(world_messages::kErrorReadingWorldFile);
  text += path;
  if (line) {
    text += world_messages::kLine;
    text += std::to_string(*line);
  }
  text += world_messages::kBecause;
  text += what;
  text += world_messages::kEnd;
  return text;
}

// A row handler that hands each object to `onObject` (with the row's line), and ends the scan
// at a row that holds none.
template <typename OnObject>
SqlRowScanner::RowHandler ObjectsTo(WorldObject& object, OnObject onObject) {
  return [&object, onObject](const ScannedRow& row) -> std::string_view {
    const std::string_view problem = ReadWorldObject(row, object);
    if (problem.empty()) onObject(object, row.line);
    return problem;
  };
}

// The regular file at `path`, open for reading; null when it cannot be.
OpenFile OpenWorldFile(const std::string& path) {
  OpenFile stream(OpenForReading(path));
  if (stream && !IsRegularFile(stream.get())) stream.reset();
  return stream;
}

// Hands every object of the file that `stream` reads from its start, the file at `path`, to
// `onObject`; the error line of its first fault.
template <typename OnObject>
std::optional<std::string> ScanWorldStream(std::FILE* stream, const std::string& path,
                                           OnObject onObject) {
  WorldObject object;
  SqlRowScanner scanner(stream, world_columns::kDecoded);
  const std::optional<SqlScanError> fault = scanner.Scan(ObjectsTo(object, onObject));
  if (fault) return ErrorText(path, fault->line, fault->what);
  return std::nullopt;
}

// As ScanWorldStream, for the file at `path`.
template <typename OnObject>
std::optional<std::string> ScanWorldFile(const std::string& path, OnObject onObject) {
  const OpenFile stream = OpenWorldFile(path);
  if (!stream) return ErrorText(path, std::nullopt, world_messages::kCannotBeRead);
  return ScanWorldStream(stream.get(), path, onObject);
}

bool StartsInsert(std::string_view text) {
  constexpr std::string_view kInsert = "INSERT";
  if (text.size() <= kInsert.size()) return false;
  for (std::size_t i = 0; i < kInsert.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != kInsert[i]) return false;
  }
  return !std::isalnum(static_cast<unsigned char>(text[kInsert.size()]));
}

// What a few kilobytes from the middle of a file say: the first place from there on where a scan
// may hand over, and how many rows seem to begin in them.
struct MiddleOfFile {
  // A "(" whose last character before it (blanks aside) is ",", or a line that begins with
  // INSERT; none when there is none.
  std::optional<ScanHandover> handover;
  int64_t rowBeginnings = 0;
  int64_t bytes = 0;
};

// Reads the middle from `from` on. The stream's reading position is left anywhere.
MiddleOfFile ReadMiddle(std::FILE* stream, int64_t from) {
  constexpr std::size_t kSearchBytes = 1 << 16;
  MiddleOfFile middle;
  std::vector<char> bytes(kSearchBytes);
  if (!SeekTo(stream, from)) return middle;
  const std::string_view read(bytes.data(), std::fread(bytes.data(), 1, bytes.size(), stream));
  middle.bytes = static_cast<int64_t>(read.size());
  char lastSeen = 0;  // the last character before the reading place that is not blank
  for (std::size_t i = 0; i < read.size(); ++i) {
    const char c = read[i];
    const int64_t offset = from + static_cast<int64_t>(i);
    std::optional<ScanHandover> here;
    if (c == '(' && lastSeen == ',') here = ScanHandover{offset, ScanHandover::At::kRow};
    if (i > 0 && read[i - 1] == '\n' && StartsInsert(read.substr(i))) {
      here = ScanHandover{offset, ScanHandover::At::kStatement};
    }
    if (here) {
      ++middle.rowBeginnings;
      if (!middle.handover) middle.handover = here;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') lastSeen = c;
  }
  return middle;
}

// About how many objects the `bytes` from the middle on hold, at the middle's rows per byte.
int64_t ObjectsExpected(const MiddleOfFile& middle, int64_t bytes) {
  if (middle.bytes == 0) return 0;
  return static_cast<int64_t>(static_cast<double>(bytes) *
                              static_cast<double>(middle.rowBeginnings) /
                              static_cast<double>(middle.bytes));
}

// Reads the file at `path` into `builder`; the error line of its first fault. A file of at
// least `leastBytesInHalves` is read in two halves at once: the second from a place past the
// middle where a row or a statement seems to begin, the first up to that place. The second's
// objects count only when the first comes to that place as such a beginning, when the two have
// read exactly what one scan would; else the first reads on to the end alone.
std::optional<std::string> ReadWorldFile(const std::string& path, WorldBuilder& builder,
                                         int64_t leastBytesInHalves) {
  const auto add = [&builder](const WorldObject& object, int64_t) { builder.Add(object); };
  const OpenFile rest = OpenWorldFile(path);
  if (!rest) return ErrorText(path, std::nullopt, world_messages::kCannotBeRead);
  const int64_t size = SizeOfFile(rest.get());
  MiddleOfFile middle;
  if (size >= leastBytesInHalves && size > 0) middle = ReadMiddle(rest.get(), size / 2);
  const std::optional<ScanHandover>& handover = middle.handover;
  // A small file, or one without a place to hand over at, is read by one scan of this stream.
  if (!SeekTo(rest.get(), handover ? handover->offset : 0)) {
    return ErrorText(path, std::nullopt, world_messages::kCannotBeRead);
  }
  if (!handover) return ScanWorldStream(rest.get(), path, add);

  // The first half's lists hold the whole file in the end, the second's their half.
  builder.ExpectMore(ObjectsExpected(middle, size));
  WorldBuilder later;
  later.BeginFile(path);
  later.ExpectMore(ObjectsExpected(middle, size - handover->offset));
  std::atomic<bool> unwanted = false;
  std::optional<SqlScanError> laterFault;
  WorldObject laterObject;
  const SqlRowScanner::RowHandler laterRows =
      ObjectsTo(laterObject, [&later](const WorldObject& object, int64_t) { later.Add(object); });
  std::thread second([&] {
    SqlRowScanner scanner(rest.get(), world_columns::kDecoded);
    // Any text ends the scan; once the first half has gone past the handover, none is read.
    laterFault = scanner.ScanFrom(handover->at, [&](const ScannedRow& row) {
      return unwanted.load(std::memory_order_relaxed) ? world_messages::kEnd : laterRows(row);
    });
  });
  std::optional<std::string> fault;
  int64_t handoverLine = 0;
  if (const OpenFile stream = OpenWorldFile(path); stream) {
    WorldObject object;
    SqlRowScanner scanner(stream.get(), world_columns::kDecoded);
    const std::optional<SqlScanError> firstFault =
        scanner.ScanUpTo(*handover, ObjectsTo(object, add));
    if (firstFault) {
      fault = ErrorText(path, firstFault->line, firstFault->what);
    } else if (scanner.ReachedHandover()) {
      handoverLine = scanner.Line();
    }
  } else {
    fault = ErrorText(path, std::nullopt, world_messages::kCannotBeRead);
  }
  if (handoverLine == 0) unwanted = true;
  second.join();
  if (fault || handoverLine == 0) return fault;
  if (laterFault) return ErrorText(path, handoverLine + laterFault->line - 1, laterFault->what);
  builder.Join(std::move(later));
  return std::nullopt;
}

}  // namespace

std::optional<World> ReadWorldFiles(const std::vector<std::string>& paths, Message& error,
                                    int64_t leastBytesInHalves) {
  WorldBuilder builder;
  for (const std::string& path : paths) {
    builder.BeginFile(path);
    const std::optional<std::string> fault = ReadWorldFile(path, builder, leastBytesInHalves);
    if (fault) {
      error = Message{MessageKind::kError, *fault};
      return std::nullopt;
    }
  }
  return std::move(builder).Finish();
}

std::optional<WorldIdClash> FindIdClash(const World& world, int64_t first, int64_t end) {
  const std::optional<int64_t> id = world.FirstIdIn(first, end);
  if (!id) return std::nullopt;
  // A file that changed since it was read may no longer hold it: then the first file that
  // spanned it is named, without a line.
  const WorldFile* spanning = nullptr;
  for (const WorldFile& file : world.Files()) {
    if (!file.lowestId || *id < *file.lowestId || *id > *file.highestId) continue;
    if (spanning == nullptr) spanning = &file;
    int64_t line = 0;
    ScanWorldFile(file.path, [&](const WorldObject& object, int64_t rowLine) {
      if (line == 0 && object.id == *id) line = rowLine;
    });
    if (line > 0) return WorldIdClash{*id, file.path, line};
  }
  return WorldIdClash{*id, spanning != nullptr ? spanning->path : std::string(), 0};
}

std::string IdClashText(const WorldIdClash& clash, int64_t firstFreeId) {
  std::string text(world_messages::kObjectId);
  text += std::to_string(clash.id);
  text += world_messages::kAlreadyInWorld;
  text += clash.path;
  if (clash.line > 0) {
    text += world_messages::kLine;
    text += std::to_string(clash.line);
  }
  text += world_messages::kFirstFreeId;
  text += std::to_string(firstFreeId);
  text += world_messages::kEnd;
  return text;
}

}  // namespace tavrine
