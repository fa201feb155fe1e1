/*
 * Gathers objects from one or more files and answers queries on their ids, UIDs and classes.
 * WorldBuilder fills a World in place: BeginFile opens the record that later Adds count towards,
 * Join appends what a second builder gathered, and Finish sorts the ids and each instance's UIDs
 * before handing the World over. The queries rely on that order, since they take the ends of the
 * lists or search them by halves.
 */
#include "world/world.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <utility>

namespace tavrine {

namespace {

// Below this many, comparing is as quick as counting bytes.
constexpr std::size_t kLeastCountedByBytes = 4096;

// Sorts by the bytes of the numbers, the lowest first, passing over a byte that all of them share
// (the high bytes of UIDs of 12 digits): a world's million UIDs several times faster than by
// comparing them.
void SortNumbers(std::vector<uint64_t>& numbers) {
  if (numbers.size() < kLeastCountedByBytes) {
    std::sort(numbers.begin(), numbers.end());
    return;
  }
  constexpr int kBytes = 8;
  // One walk fills all eight tables. They hold for every pass below, since reordering the numbers
  // does not change how often a byte value occurs.
  std::vector<std::array<std::size_t, 256>> counts(kBytes);
  for (const uint64_t number : numbers) {
    for (int byte = 0; byte < kBytes; ++byte) ++counts[byte][(number >> (8 * byte)) & 0xFF];
  }
  std::vector<uint64_t> sorted(numbers.size());
  for (int byte = 0; byte < kBytes; ++byte) {
    std::array<std::size_t, 256>& starts = counts[byte];
    if (starts[(numbers.front() >> (8 * byte)) & 0xFF] == numbers.size()) continue;
    std::size_t start = 0;
    // Turns each count into the first slot of its byte value: counts 2, 0, 3 become 0, 2, 2.
    for (std::size_t& count : starts) start += std::exchange(count, start);
    // Going front to back keeps numbers with an equal byte in the order the lower bytes gave them;
    // otherwise this pass would undo the earlier ones.
    for (const uint64_t number : numbers) sorted[starts[(number >> (8 * byte)) & 0xFF]++] = number;
    numbers.swap(sorted);
  }
}

}  // namespace

std::optional<int64_t> World::LowestId() const {
  if (ids_.empty()) return std::nullopt;
  return ids_.front();
}

std::optional<int64_t> World::HighestId() const {
  if (ids_.empty()) return std::nullopt;
  return ids_.back();
}

std::optional<int64_t> World::FirstFreeId() const {
  // Gaps are not filled: ids 3 and 7 give 8. At the largest int64_t, adding one would overflow, so
  // there is no answer.
  if (ids_.empty() || ids_.back() == std::numeric_limits<int64_t>::max()) return std::nullopt;
  return ids_.back() + 1;
}

std::optional<int64_t> World::FirstIdIn(int64_t first, int64_t end) const {
  const auto found = std::lower_bound(ids_.begin(), ids_.end(), first);
  // The range leaves out its end: with ids 3 and 7, 4 to 7 finds nothing and 4 to 8 finds 7.
  if (found == ids_.end() || *found >= end) return std::nullopt;
  return *found;
}

std::span<const uint64_t> World::UidsOf(int64_t instance) const {
  const auto uids = uidsByInstance_.find(instance);
  if (uids == uidsByInstance_.end()) return {};
  return uids->second;
}

int64_t World::UidsBelow(int64_t instance, uint64_t limit) const {
  const std::span<const uint64_t> uids = UidsOf(instance);
  return std::lower_bound(uids.begin(), uids.end(), limit) - uids.begin();
}

int64_t World::CountOfClass(std::string_view className) const {
  const auto count = objectsByClass_.find(className);
  return count == objectsByClass_.end() ? 0 : count->second;
}

WorldSummary World::Summary(const std::vector<std::string>& distributionClasses) const {
  WorldSummary summary;
  summary.objects = ObjectCount();
  summary.files = files_.size();
  summary.lowestId = LowestId();
  summary.highestId = HighestId();
  // A name listed twice counts once. The views point into the caller's strings, which outlast this
  // set.
  const std::set<std::string_view> classes(distributionClasses.begin(), distributionClasses.end());
  summary.distributionClasses = classes.size();
  for (const std::string_view name : classes) {
    if (CountOfClass(name) > 0) ++summary.distributionClassesHeld;
  }
  return summary;
}

void WorldBuilder::BeginFile(std::string path) {
  WorldFile file;
  file.path = std::move(path);
  world_.files_.push_back(std::move(file));
}

void WorldBuilder::ExpectMore(int64_t objects) {
  if (objects <= 0) return;
  const std::size_t total = world_.ids_.size() + static_cast<std::size_t>(objects);
  world_.ids_.reserve(total);
  world_.positions_.reserve(total);
  // Most worlds hold one instance: the room goes to the one met so far, else the next.
  if (lastUids_ != nullptr) {
    lastUids_->reserve(lastUids_->size() + static_cast<std::size_t>(objects));
  } else {
    // No vector exists to reserve yet, so the number waits for the first object with a UID and an
    // instance, and Add uses it up once.
    expectedUids_ = static_cast<std::size_t>(objects);
  }
}

void WorldBuilder::Add(const WorldObject& object) {
  world_.ids_.push_back(object.id);
  world_.positions_.push_back(MapPoint{object.x, object.y});
  if (!world_.files_.empty()) {
    WorldFile& file = world_.files_.back();
    ++file.objects;
    file.lowestId = std::min(file.lowestId.value_or(object.id), object.id);
    file.highestId = std::max(file.highestId.value_or(object.id), object.id);
  }
  if (object.uid && object.instance) {
    // Objects of one instance in a row skip the map lookup. The kept pointer relies on the map
    // leaving its vectors in place when other instances are added.
    if (lastUids_ == nullptr || lastInstance_ != *object.instance) {
      lastUids_ = &world_.uidsByInstance_[*object.instance];
      lastInstance_ = *object.instance;
      if (expectedUids_ > 0)
        lastUids_->reserve(lastUids_->size() + std::exchange(expectedUids_, 0));
    }
    lastUids_->push_back(*object.uid);
  }
  const auto count = world_.objectsByClass_.find(object.className);
  if (count != world_.objectsByClass_.end()) {
    ++count->second;
  } else {
    world_.objectsByClass_.emplace(std::string(object.className), 1);
  }
}

void WorldBuilder::Join(WorldBuilder&& later) {
  World& part = later.world_;
  world_.ids_.insert(world_.ids_.end(), part.ids_.begin(), part.ids_.end());
  world_.positions_.insert(world_.positions_.end(), part.positions_.begin(), part.positions_.end());
  for (const auto& [instance, uids] : part.uidsByInstance_) {
    std::vector<uint64_t>& joined = world_.uidsByInstance_[instance];
    joined.insert(joined.end(), uids.begin(), uids.end());
  }
  for (const auto& [className, count] : part.objectsByClass_) {
    world_.objectsByClass_[className] += count;
  }
  // Only the last file of each side is merged, because `later` is taken as the rest of the file
  // this builder was reading.
  if (!world_.files_.empty() && !part.files_.empty()) {
    WorldFile& file = world_.files_.back();
    const WorldFile& rest = part.files_.back();
    file.objects += rest.objects;
    // Add sets the lowest and highest id together, so testing one covers both; a part without
    // objects has neither.
    if (rest.lowestId) {
      file.lowestId = std::min(file.lowestId.value_or(*rest.lowestId), *rest.lowestId);
      file.highestId = std::max(file.highestId.value_or(*rest.highestId), *rest.highestId);
    }
  }
  lastUids_ = nullptr;
}

World WorldBuilder::Finish() && {
  // Files of one run, and dumps ordered by the primary key, come sorted already.
  if (!std::is_sorted(world_.ids_.begin(), world_.ids_.end())) {
    // Only the ids move; positions_ keeps the order of adding, so an index into one need not match
    // the other afterwards.
    std::sort(world_.ids_.begin(), world_.ids_.end());
  }
  for (auto& [instance, uids] : world_.uidsByInstance_) {
    SortNumbers(uids);
    // std::unique drops only neighbours that are equal, so it needs the sort before it.
    uids.erase(std::unique(uids.begin(), uids.end()), uids.end());
  }
  lastUids_ = nullptr;
  return std::move(world_);
}

}  // namespace tavrine
