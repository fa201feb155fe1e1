// The type distribution reader: the loop ends; a successful read holds entries with counts of
// at least 1, names that fit an SQL string, and finite cumulative fractions that never go down;
// a failed one holds nothing and one of its messages.
#include <cmath>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "vehicles/sql_quoting.h"
#include "vehicles/type_distribution.h"
#include "vehicles/vehicle_messages.h"

namespace tavrine {

namespace {

void CheckLoaded(const TypeDistribution& distribution) {
  FUZZ_CHECK(distribution.errorText.empty());
  FUZZ_CHECK(distribution.entryCount >= 1);
  FUZZ_CHECK(static_cast<std::size_t>(distribution.entryCount) == distribution.entries.size());
  float previous = 0.0f;
  for (const DistributionEntry& entry : distribution.entries) {
    FUZZ_CHECK(entry.count >= 1);
    FUZZ_CHECK(entry.className.size() >= 2);
    FUZZ_CHECK(entry.className.find('"') == std::string::npos);
    FUZZ_CHECK(FitsSqlString(entry.className));
    FUZZ_CHECK(std::isfinite(entry.cumulativeFraction));
    FUZZ_CHECK(entry.cumulativeFraction >= previous);
    previous = entry.cumulativeFraction;
  }
  FUZZ_CHECK(std::fabs(previous - 1.0f) < 0.01f);
  const DrawTable table(distribution);
  for (float draw : {0.0f, 0.25f, 0.5f, 0.999f, 0.99999988f, 1.0f}) {
    // The table's guided search must land where a walk from the first entry lands.
    std::size_t walked = 0;
    while (walked + 1 < distribution.entries.size() &&
           !(distribution.entries[walked].cumulativeFraction > draw)) {
      ++walked;
    }
    FUZZ_CHECK(table.EntryForDraw(draw) == walked);
  }
}

void CheckFailed(const TypeDistribution& distribution) {
  using namespace vehicle_messages;
  FUZZ_CHECK(distribution.entries.empty());
  FUZZ_CHECK(distribution.entryCount == 0);
  const std::string& error = distribution.errorText;
  FUZZ_CHECK(error.starts_with(kErrorParsingDataLine) || error == kNoValidVehicleSpecs);
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path =
      Scratch().WriteFile("fuzz.sqf", std::string_view(reinterpret_cast<const char*>(data), size));
  TypeDistribution distribution;
  const bool read = distribution.ReadFile(path);
  FUZZ_CHECK(read == distribution.loaded);
  if (read) {
    CheckLoaded(distribution);
  } else {
    CheckFailed(distribution);
  }
  return 0;
}
