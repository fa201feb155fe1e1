#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrine {

class RunRandom;

// Every TYPE name has exactly this many characters.
inline constexpr std::size_t kTypeNameLength = 4;

struct TypeFeature {
  std::string name;
  float lowValue = 0.0f;
  float highValue = 0.0f;
};

struct VehicleType {
  std::string name;
  std::vector<TypeFeature> features;
};

struct VehicleSpec {
  std::string className;
  std::string typeName;
  int32_t typeIndex = -1;
};

// The TYPEs of the vehicle spec file with their features, and the vehicles of each TYPE.
class VehicleSpecData {
 public:
  // Empties the data and widens the damage range to the whole of each feature. The run that
  // owns the data derives a new seed when it resets it (SeedFromLocalTime).
  void Reset();
  // Reads a spec file; on failure ErrorText() says why.
  bool ReadFile(std::string path);

  // First match by exact name, or -1. Constant time: the indexes are kept as entries are added.
  int32_t FindTypeIndex(std::string_view name) const;
  int32_t FindVehicleIndex(std::string_view className) const;
  int32_t FindVehicleTypeIndex(std::string_view className) const;
  // False only for the TYPE named exactly "BIKE".
  bool IsNotBikeType(int32_t typeIndex) const;
  // The damage list column of TYPE typeIndex ("'[...]', "), drawing once per feature with the
  // run's seed.
  std::string MakeDamageList(int32_t typeIndex, RunRandom& random);
  // The same, appended to a row under construction.
  void AppendDamageList(std::string& out, int32_t typeIndex, RunRandom& random);

  void AddType(VehicleType type);
  // Appends a vehicle; its typeIndex is the first TYPE of that name (-1 when there is none).
  void AddVehicle(std::string className, std::string typeName);
  void SetDamageRange(float low, float high);

  const std::string& FilePath() const { return filePath; }
  const std::vector<VehicleType>& Types() const { return types; }
  const std::vector<VehicleSpec>& Vehicles() const { return vehicles; }
  bool Loaded() const { return loaded; }
  const std::string& ErrorText() const { return errorText; }
  float DamageFractionLow() const { return damageFractionLow; }
  float DamageFractionHigh() const { return damageFractionHigh; }

 private:
  friend class VehicleSpecReader;
  void Clear();
  // What a damage list needs of each feature, worked out once per damage range and set of
  // TYPEs rather than once per row: the entry up to its value, and the narrowed value range.
  struct DamageFeature {
    std::string entryStart;  // as DamageEntryStart writes it
    float from = 0.0f;
    float to = 0.0f;
  };
  const std::vector<DamageFeature>& DamageFeatures(std::size_t typeIndex);

  std::string filePath;
  std::vector<VehicleType> types;
  std::vector<VehicleSpec> vehicles;
  bool loaded = false;
  std::string errorText;
  float damageFractionLow = 0.0f;
  float damageFractionHigh = 1.0f;
  // Looked up by string_view without building a std::string for every lookup.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  using IndexByName = std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>>;
  IndexByName typeIndexByName;
  IndexByName vehicleIndexByClass;
  std::vector<std::vector<DamageFeature>> damageFeatures;  // per TYPE; empty when out of date
};

// 3571 s + 3607 min + 2399 h + 503 day + 607 month + 347 year + 487 weekday (Sunday = 1);
// a failed conversion (nullopt) counts -1 for s, min, h and 0 for the rest.
int32_t SeedFromLocalTime(const std::optional<std::tm>& localTime);

}  // namespace tavrine
