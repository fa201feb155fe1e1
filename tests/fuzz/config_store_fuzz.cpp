// A defaults file and its override file, loaded and written back: the loop ends, and what the
// write-back leaves reads back to the same entries, with the defaults file untouched.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "config/config_store.h"
#include "tests/fuzz/fuzz_support.h"

namespace tavrine {

namespace {

// The override file always lies in the scratch folder under this name: the first line of the
// defaults names it, and the first line with a key counts.
constexpr std::string_view kNamingLine = "[PROGRAM_CONFIG_FILE_NAME] = fuzz.overrides\r\n";

using KeysAndValues = std::vector<std::pair<std::string, std::string>>;

KeysAndValues EntriesOf(const ConfigStore& store) {
  KeysAndValues entries;
  for (const ConfigEntry& entry : store.Entries()) entries.emplace_back(entry.key, entry.value);
  return entries;
}

void CheckLookups(const ConfigStore& store) {
  FUZZ_CHECK(!store.OverridesLoaded() || store.DefaultsLoaded());
  FUZZ_CHECK(store.DefaultsLoaded() || store.Entries().empty());
  for (const ConfigEntry& entry : store.Entries()) {
    FUZZ_CHECK(!entry.key.empty());
    FUZZ_CHECK(entry.key.find(']') == std::string::npos);
    FUZZ_CHECK(store.FindKey(entry.key).has_value());
    store.GetInt(entry.key, 0);
    FUZZ_CHECK(!std::isnan(store.GetReal(entry.key, 0.0f)));
  }
  for (const RefusedOverrideLine& refused : store.RefusedLines()) {
    FUZZ_CHECK(refused.lineNumber >= 1);
  }
}

}  // namespace

}  // namespace tavrine

using namespace tavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = SplitInput(data, size, 2);
  const TempFolder& folder = Scratch();
  const std::string defaults =
      folder.WriteFile("fuzz.defaults", std::string(kNamingLine) + std::string(parts[0]));
  folder.WriteFile("fuzz.overrides", parts[1]);

  KeysAndValues first;
  bool overridesLoaded = false;
  {
    ConfigStore store(defaults);
    CheckLookups(store);
    first = EntriesOf(store);
    overridesLoaded = store.OverridesLoaded();
    FUZZ_CHECK(store.WriteBackNow());
  }
  ConfigStore reread(defaults);
  CheckLookups(reread);
  FUZZ_CHECK(reread.OverridesLoaded() == overridesLoaded);
  FUZZ_CHECK(EntriesOf(reread) == first);
  FUZZ_CHECK(folder.ReadFile("fuzz.defaults") == std::string(kNamingLine) + std::string(parts[0]));
  return 0;
}
