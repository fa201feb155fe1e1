#include "commands/uid_register.h"

#include <algorithm>
#include <span>

#include "world/world.h"

namespace tavrine {

namespace {

// Up to 18 digits every UID and their count fit a signed 64-bit number.
constexpr int32_t kMostCountedDigits = 18;
constexpr int64_t kLeastBitsBytes = int64_t{1} << 20;
constexpr int64_t kTableBytesPerVehicle = 16;
constexpr std::size_t kFirstTableSlots = 1024;

int64_t PowerOfTen(int32_t digits) {
  int64_t power = 1;
  for (int32_t i = 0; i < digits; ++i) power *= 10;
  return power;
}

// The number the digits write; beyond 19 digits it wraps around 2^64, so that two UIDs of one
// number always meet and two others do so only as rarely as a 64-bit hash collides (and the
// second is merely drawn again).
uint64_t UidValue(std::string_view digits) {
  uint64_t value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<uint64_t>(digit - '0');
  return value;
}

// Slots for `count` UIDs at most three quarters full.
std::size_t TableSlotsFor(int64_t count) {
  return std::max(kFirstTableSlots, static_cast<std::size_t>(count) / 3 * 4 + 4);
}

std::size_t SlotOf(uint64_t uid, std::size_t slots) {
  // Fibonacci hashing: the high bits of the product spread even UIDs of a pattern. They are
  // scaled to the slots rather than masked, so that the table takes no more memory than its
  // load asks: every page of it costs a fault when first touched.
  const uint64_t spread = (uid * 0x9E3779B97F4A7C15ULL) >> 32;
  return static_cast<std::size_t>((spread * slots) >> 32);
}

std::size_t NextSlot(std::size_t slot, std::size_t slots) {
  return slot + 1 == slots ? 0 : slot + 1;
}

}  // namespace

UidRegister::UidRegister(int32_t digits, int64_t vehicles, const World* world, int64_t instance)
    : tracks_(digits > 0 && world != nullptr) {
  if (!tracks_) return;
  // The world's UIDs go in first, so that a draw is looked up once, in one place.
  std::span<const uint64_t> held = world->UidsOf(instance);
  if (digits <= kMostCountedDigits) {
    const int64_t uids = PowerOfTen(digits);
    // A UID of more digits than the build draws can never meet a draw.
    held = held.first(
        static_cast<std::size_t>(world->UidsBelow(instance, static_cast<uint64_t>(uids))));
    freeAtStart_ = uids - static_cast<int64_t>(held.size());
    const int64_t bitsBytes = uids / 8 + 8;
    const int64_t kept = vehicles + static_cast<int64_t>(held.size());
    if (bitsBytes <= std::max(kLeastBitsBytes, kTableBytesPerVehicle * kept)) {
      useBits_ = true;
      bits_.assign(static_cast<std::size_t>(uids / 64 + 1), 0);
      for (const uint64_t uid : held) bits_[uid / 64] |= uint64_t{1} << (uid % 64);
      return;
    }
  }
  table_.assign(TableSlotsFor(vehicles + static_cast<int64_t>(held.size())), 0);
  PutHeldInTable(held);
}

void UidRegister::PutHeldInTable(std::span<const uint64_t> held) {
  // They fall at random over the table: each slot is fetched a few UIDs ahead of its turn, so
  // that the fetches from memory overlap.
  constexpr std::size_t kAhead = 16;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i + kAhead < held.size()) {
      __builtin_prefetch(&table_[SlotOf(held[i + kAhead], table_.size())], 1);
    }
    TakeInTable(held[i]);
  }
}

bool UidRegister::Take(std::string_view digits) {
  if (!tracks_) return true;
  const uint64_t uid = UidValue(digits);
  if (useBits_) {
    uint64_t& word = bits_[static_cast<std::size_t>(uid / 64)];
    const uint64_t bit = uint64_t{1} << (uid % 64);
    if ((word & bit) != 0) return false;
    word |= bit;
    return true;
  }
  return TakeInTable(uid);
}

void UidRegister::Prefetch(std::string_view digits) const {
  if (!tracks_) return;
  const uint64_t uid = UidValue(digits);
  const uint64_t* place =
      useBits_ ? &bits_[static_cast<std::size_t>(uid / 64)] : &table_[SlotOf(uid, table_.size())];
  __builtin_prefetch(place, 1);
}

bool UidRegister::TakeInTable(uint64_t uid) {
  if (uid == 0) {
    if (zeroDrawn_) return false;
    zeroDrawn_ = true;
    return true;
  }
  // At most three quarters full, so that a look ends after a few slots.
  if (static_cast<std::size_t>(tableUsed_ + 1) * 4 > table_.size() * 3) GrowTable();
  for (std::size_t slot = SlotOf(uid, table_.size());; slot = NextSlot(slot, table_.size())) {
    if (table_[slot] == uid) return false;
    if (table_[slot] == 0) {
      table_[slot] = uid;
      ++tableUsed_;
      return true;
    }
  }
}

void UidRegister::GrowTable() {
  std::vector<uint64_t> old(std::max(kFirstTableSlots, table_.size() * 2), 0);
  old.swap(table_);
  for (const uint64_t uid : old) {
    if (uid == 0) continue;
    std::size_t slot = SlotOf(uid, table_.size());
    while (table_[slot] != 0) slot = NextSlot(slot, table_.size());
    table_[slot] = uid;
  }
}

}  // namespace tavrine
