/*
 * Holds the TYPEs and vehicles of a spec file, finds them by name and turns a TYPE's features into
 * damage lists. AddType and AddVehicle fill the lists and the name indexes together. A TYPE must
 * be added before the vehicles that name it, since AddVehicle looks it up once and stores the
 * result. Damage lists draw on a cache per TYPE, which DamageFeatures builds when first needed and
 * which AddType, SetDamageRange and Clear empty.
 */
#include "vehicles/vehicle_spec_data.h"

#include <utility>

#include "config/run_random.h"
#include "config/single_precision.h"
#include "vehicles/sql_row_text.h"

namespace tavrine {

namespace {

constexpr std::string_view kBikeTypeName = "BIKE";

}  // namespace

int32_t SeedFromLocalTime(const std::optional<std::tm>& localTime) {
  // These starting values serve a failed conversion, whose seed is -3571 - 3607 - 2399 = -9577.
  int64_t second = -1, minute = -1, hour = -1;
  int64_t day = 0, month = 0, year = 0, weekday = 0;
  if (localTime) {
    second = localTime->tm_sec;
    minute = localTime->tm_min;
    hour = localTime->tm_hour;
    day = localTime->tm_mday;
    // std::tm counts months and weekdays from 0 and years from 1900; March arrives as 2 and enters
    // the sum as 3.
    month = localTime->tm_mon + int64_t{1};
    year = localTime->tm_year + int64_t{1900};
    weekday = localTime->tm_wday + int64_t{1};
  }
  // Real dates stay far inside 32 bits; the 64-bit sum keeps a nonsense calendar from overflowing.
  const int64_t seed = 3571 * second + 3607 * minute + 2399 * hour + 503 * day + 607 * month +
                       347 * year + 487 * weekday;
  return static_cast<int32_t>(seed);
}

// Leaves the damage range as it is; Reset sets that afterwards.
void VehicleSpecData::Clear() {
  filePath.clear();
  types.clear();
  vehicles.clear();
  typeIndexByName.clear();
  vehicleIndexByClass.clear();
  damageFeatures.clear();
  loaded = false;
  errorText.clear();
}

void VehicleSpecData::Reset() {
  Clear();
  SetDamageRange(0.0f, 1.0f);
}

int32_t VehicleSpecData::FindTypeIndex(std::string_view name) const {
  const auto found = typeIndexByName.find(name);
  return found == typeIndexByName.end() ? -1 : found->second;
}

int32_t VehicleSpecData::FindVehicleIndex(std::string_view className) const {
  const auto found = vehicleIndexByClass.find(className);
  return found == vehicleIndexByClass.end() ? -1 : found->second;
}

int32_t VehicleSpecData::FindVehicleTypeIndex(std::string_view className) const {
  const int32_t vehicleIndex = FindVehicleIndex(className);
  return vehicleIndex < 0 ? -1 : vehicles[static_cast<std::size_t>(vehicleIndex)].typeIndex;
}

bool VehicleSpecData::IsNotBikeType(int32_t typeIndex) const {
  // An index of no TYPE, such as the -1 of a failed lookup, counts as not a bike.
  if (typeIndex < 0 || static_cast<std::size_t>(typeIndex) >= types.size()) {
    return true;
  }
  return types[static_cast<std::size_t>(typeIndex)].name != kBikeTypeName;
}

std::string VehicleSpecData::MakeDamageList(int32_t typeIndex, RunRandom& random) {
  std::string list;
  AppendDamageList(list, typeIndex, random);
  return list;
}

// Builds the entries of all TYPEs at once when the cache is out of date. The caller must have
// checked typeIndex, and the returned reference holds only until the cache is next emptied.
const std::vector<VehicleSpecData::DamageFeature>& VehicleSpecData::DamageFeatures(
    std::size_t typeIndex) {
  if (damageFeatures.size() != types.size()) {
    damageFeatures.clear();
    for (const VehicleType& type : types) {
      std::vector<DamageFeature>& features = damageFeatures.emplace_back();
      for (const TypeFeature& feature : type.features) {
        // The damage range picks a part of the feature's own range: with 0.5 to 1.0, a feature
        // from 0.2 to 0.6 keeps 0.4 to 0.6.
        features.push_back({DamageEntryStart(feature.name),
                            ValueBetween(feature.lowValue, feature.highValue, damageFractionLow),
                            ValueBetween(feature.lowValue, feature.highValue, damageFractionHigh)});
      }
    }
  }
  return damageFeatures[typeIndex];
}

void VehicleSpecData::AppendDamageList(std::string& out, int32_t typeIndex, RunRandom& random) {
  out += kDamageListOpen;
  // An index of no TYPE makes no draw and leaves the empty list, the same text as
  // kEmptyListColumn.
  if (typeIndex >= 0 && static_cast<std::size_t>(typeIndex) < types.size()) {
    bool anyKept = false;
    for (const DamageFeature& feature : DamageFeatures(static_cast<std::size_t>(typeIndex))) {
      // Drawn for every feature, also for those left out, so that the sequence of draws depends
      // only on the TYPE.
      const float draw = random.DrawForDamage();
      // The comma depends on what was kept, not on the position: if the first feature is left out,
      // the second still opens the list without one.
      if (AppendDamageEntry(out, feature.entryStart, ValueBetween(feature.from, feature.to, draw),
                            !anyKept)) {
        anyKept = true;
      }
    }
  }
  out += kDamageListClose;
}

void VehicleSpecData::AddType(VehicleType type) {
  // The first TYPE of a name keeps the name: later ones are kept in the list but never found.
  typeIndexByName.try_emplace(type.name, static_cast<int32_t>(types.size()));
  types.push_back(std::move(type));
  damageFeatures.clear();
}

void VehicleSpecData::AddVehicle(std::string className, std::string typeName) {
  // Looked up before typeName is moved away. A TYPE of this name added later does not change a
  // stored -1.
  const int32_t typeIndex = FindTypeIndex(typeName);
  // Copies className before the next statement moves it. A repeated class is stored again, but
  // lookups go on finding the first.
  vehicleIndexByClass.try_emplace(className, static_cast<int32_t>(vehicles.size()));
  vehicles.push_back({std::move(className), std::move(typeName), typeIndex});
}

void VehicleSpecData::SetDamageRange(float low, float high) {
  damageFractionLow = low;
  damageFractionHigh = high;
  // DamageFeatures notices only a changed number of TYPEs, so without this the old range would
  // stay in use.
  damageFeatures.clear();
}

}  // namespace tavrine
