#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "world/world_object.h"

namespace tavrine {

// One file the world was read from, and the range of the object IDs it holds.
struct WorldFile {
  std::string path;
  int64_t objects = 0;
  // None while the file holds no object.
  std::optional<int64_t> lowestId;
  std::optional<int64_t> highestId;
};

// What the plan line says of the world.
struct WorldSummary {
  int64_t objects = 0;
  std::size_t files = 0;
  // None for a world without objects.
  std::optional<int64_t> lowestId;
  std::optional<int64_t> highestId;
  // How many of the distribution's classes (each name once) the world holds at least one of.
  std::size_t distributionClassesHeld = 0;
  std::size_t distributionClasses = 0;
};

// What the build needs of the objects already in the world, kept in memory that grows with the
// objects and not with the files: their IDs (sorted), positions, UIDs per instance (sorted,
// each once) and counts per class name. Made by WorldBuilder.
class World {
 public:
  // An empty world: no files, no objects.
  World() = default;

  int64_t ObjectCount() const { return static_cast<int64_t>(ids_.size()); }
  const std::vector<WorldFile>& Files() const { return files_; }

  std::optional<int64_t> LowestId() const;
  std::optional<int64_t> HighestId() const;
  // One past the highest ID; none for a world without objects, and when the highest ID is the
  // largest of 64 bits.
  std::optional<int64_t> FirstFreeId() const;
  // The lowest world ID in [first, end); none when the range meets none.
  std::optional<int64_t> FirstIdIn(int64_t first, int64_t end) const;

  // The UIDs the world holds in `instance` (as the numbers the database stores), ascending, each
  // once.
  std::span<const uint64_t> UidsOf(int64_t instance) const;
  // How many different UIDs below `limit` the world holds in `instance`: with d digits, 10^d
  // less this many are free.
  int64_t UidsBelow(int64_t instance, uint64_t limit) const;

  // The world's objects of the class `className` (compared byte for byte).
  int64_t CountOfClass(std::string_view className) const;
  // Where every object stands, in the order of the files and their rows.
  const std::vector<MapPoint>& Positions() const { return positions_; }

  WorldSummary Summary(const std::vector<std::string>& distributionClasses) const;

 private:
  friend class WorldBuilder;

  std::vector<int64_t> ids_;
  std::vector<MapPoint> positions_;
  std::map<int64_t, std::vector<uint64_t>> uidsByInstance_;
  // Looked up by the string_view of each row's class, without making a string of it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_map<std::string, int64_t, NameHash, std::equal_to<>> objectsByClass_;
  std::vector<WorldFile> files_;
};

// Fills a World one object at a time, file after file, and hands it over sorted.
class WorldBuilder {
 public:
  // The objects added from now on come from the file at `path`.
  void BeginFile(std::string path);
  void Add(const WorldObject& object);
  // Makes room for about `objects` more objects than those added so far, so that the lists do
  // not grow again and again: each growth copies them into fresh memory, and every page of
  // fresh memory costs the system a fault. Rooms that stay empty cost no memory.
  void ExpectMore(int64_t objects);
  // Adds what `later` was given, as if its objects had been added here one by one after those
  // given so far: its file, if any, continues the one begun here last.
  void Join(WorldBuilder&& later);
  World Finish() &&;

 private:
  World world_;
  // The UIDs of the instance of the last object, which the next one most likely shares.
  std::vector<uint64_t>* lastUids_ = nullptr;
  int64_t lastInstance_ = 0;
  // Room for the UIDs of the next instance met; 0 when made already.
  std::size_t expectedUids_ = 0;
};

}  // namespace tavrine
