#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavrine {

class World;

// The object UIDs that a build beside a world may no longer draw: those the world holds in the
// instance its rows write, and those its own rows drew. Without a world every draw stands, as
// files have always been drawn: the same seed writes the same file. A UID counts as the number
// the database stores, since it is written unquoted: "0042" and "042" are one UID. Each drawn UID
// is kept in a set of bits, one per UID of the digits, while that set is no larger than a table
// of the drawn ones would grow (16 bytes a vehicle, or 1 MiB), else in that table: 8 to 16 bytes
// a vehicle drawn so far.
class UidRegister {
 public:
  // For `vehicles` UIDs of `digits` digits each; `world` null for a build without a world, whose
  // draws all stand. Fewer than one digit draws no UID, which the register then leaves alone.
  UidRegister(int32_t digits, int64_t vehicles, const World* world, int64_t instance);

  // How many UIDs of the digits are neither the world's nor drawn yet, at the start; -1 when
  // there are more than 10^18, more than any build can draw, or when no UID is kept apart.
  int64_t FreeAtStart() const { return freeAtStart_; }
  // True when the drawn `digits` make a UID that is free, which is then no longer free; false
  // when it must be drawn again.
  bool Take(std::string_view digits);
  // Whether any draw can be refused: without a world every draw stands.
  bool Tracks() const { return tracks_; }
  // Starts fetching the memory that Take(`digits`) reads, which is rarely in the cache.
  void Prefetch(std::string_view digits) const;

 private:
  void PutHeldInTable(std::span<const uint64_t> held);
  bool TakeInTable(uint64_t uid);
  void GrowTable();

  bool tracks_ = false;
  int64_t freeAtStart_ = -1;
  // One bit per UID below 10^digits, when bits are the smaller.
  std::vector<uint64_t> bits_;
  bool useBits_ = false;
  // Open addressing of the world's UIDs and those drawn, 0 marking an empty slot (the UID 0 is
  // held apart).
  std::vector<uint64_t> table_;
  int64_t tableUsed_ = 0;
  bool zeroDrawn_ = false;
};

}  // namespace tavrine
