#include "world/world_reader.h"

#include <cstdio>
#include <memory>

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

// Hands every object of the file at `path` to `onObject`; the error line of its first fault.
template <typename OnObject>
std::optional<std::string> ScanWorldFile(const std::string& path, OnObject onObject) {
  const OpenFile stream(OpenForReading(path));
  if (!stream || !IsRegularFile(stream.get())) {
    return ErrorText(path, std::nullopt, world_messages::kCannotBeRead);
  }
  SqlRowScanner scanner(stream.get(), world_columns::kDecoded);
  WorldObject object;
  const std::optional<SqlScanError> fault =
      scanner.Scan([&](const ScannedRow& row) -> std::string_view {
        const std::string_view problem = ReadWorldObject(row, object);
        if (problem.empty()) onObject(object, row.line);
        return problem;
      });
  if (fault) return ErrorText(path, fault->line, fault->what);
  return std::nullopt;
}

}  // namespace

std::optional<World> ReadWorldFiles(const std::vector<std::string>& paths, Message& error) {
  WorldBuilder builder;
  for (const std::string& path : paths) {
    builder.BeginFile(path);
    const std::optional<std::string> fault =
        ScanWorldFile(path, [&](const WorldObject& object, int64_t) { builder.Add(object); });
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
