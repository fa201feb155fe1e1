// The vehicle spec reader with its lookups and the damage list: the loops end; a successful
// read holds TYPEs of four-character names with damage values from 0 to 1 and names that fit
// an SQL string, every vehicle finds its TYPE, and every damage list is one closed SQL string
// of finite fractions.
#include <string>

#include "config/run_random.h"
#include "tests/fuzz/fuzz_support.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// The damage fraction ends the sliders can give once the scale check holds.
constexpr float kDamageRanges[][2] = {{0.0f, 1.0f}, {0.25f, 0.75f}, {1.0f, 0.0f}, {0.5f, 0.5f}};

void CheckLoaded(VehicleSpecData& data) {
  FUZZ_CHECK(data.ErrorText().empty());
  FUZZ_CHECK(!data.Types().empty() && !data.Vehicles().empty());
  for (const VehicleType& type : data.Types()) {
    FUZZ_CHECK(type.name.size() == 4);
    FUZZ_CHECK(!type.features.empty());
    FUZZ_CHECK(data.FindTypeIndex(type.name) >= 0);
    for (const TypeFeature& feature : type.features) {
      FUZZ_CHECK(FitsSqlString(feature.name));
      FUZZ_CHECK(IsFraction(feature.lowValue) && IsFraction(feature.highValue));
    }
  }
  const auto& vehicles = data.Vehicles();
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const VehicleSpec& vehicle = vehicles[i];
    FUZZ_CHECK(vehicle.typeIndex >= 0 &&
               static_cast<std::size_t>(vehicle.typeIndex) < data.Types().size());
    FUZZ_CHECK(data.Types()[static_cast<std::size_t>(vehicle.typeIndex)].name == vehicle.typeName);
    FUZZ_CHECK(data.FindTypeIndex(vehicle.typeName) == vehicle.typeIndex);
    const int32_t found = data.FindVehicleIndex(vehicle.className);
    FUZZ_CHECK(found >= 0 && static_cast<std::size_t>(found) <= i);
    FUZZ_CHECK(vehicles[static_cast<std::size_t>(found)].className == vehicle.className);
  }
  // A fixed seed: the same input must give the same run.
  RunRandom random;
  random.Reseed(1018885);
  for (const auto& range : kDamageRanges) {
    data.SetDamageRange(range[0], range[1]);
    for (std::size_t t = 0; t < data.Types().size(); ++t) {
      CheckDamageList(data.MakeDamageList(static_cast<int32_t>(t), random));
    }
  }
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = Scratch().WriteFile(
      "fuzz.specs", std::string_view(reinterpret_cast<const char*>(data), size));
  VehicleSpecData spec;
  const bool read = spec.ReadFile(path);
  FUZZ_CHECK(read == spec.Loaded());
  if (read) {
    CheckLoaded(spec);
  } else {
    FUZZ_CHECK(!spec.ErrorText().empty());
  }
  return 0;
}
