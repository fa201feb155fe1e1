#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrine {

// The defaults file that every front end reads beside the executable.
inline constexpr std::string_view kDefaultsFileName = "Tavrine.defaults";

struct ConfigEntry {
  std::string key;
  std::string value;
  bool overridden = false;
};

// An override file line that the write-back could not reproduce, so it was not applied.
struct RefusedOverrideLine {
  enum class Reason {
    kTooLongOnceRewritten,  // "[key] = value" would pass the reader's line limit, or was cut
    kEqualsInKey,           // the "=" would make the key's end the start of the value
  };
  int64_t lineNumber = 0;  // counting every line of the file from 1
  Reason reason = Reason::kTooLongOnceRewritten;
};

// The settings table, read once from the defaults file and the override file that it names
// under PROGRAM_CONFIG_FILE_NAME. Destroying the store writes back the entries that the
// override file changed or added, unless the store was made read-only or WriteBackNow() did
// already.
//
// The write-back never writes what the next start would read differently: an override line
// that it could not reproduce is refused when the file is read (RefusedLines()), and the file
// is then left as written. An override name that resolves to the defaults file itself loads no
// overrides (OverrideIsDefaults()) and writes nothing.
class ConfigStore {
 public:
  // A headless run only reads the settings: the override file is the window's to keep.
  enum class WriteBack { kAtDestruction, kNever };

  explicit ConfigStore(std::string defaultsPath, WriteBack writeBack = WriteBack::kAtDestruction);
  ~ConfigStore();
  ConfigStore(const ConfigStore&) = delete;
  ConfigStore& operator=(const ConfigStore&) = delete;

  bool DefaultsLoaded() const { return defaultsLoaded; }
  bool OverridesLoaded() const { return overridesLoaded; }
  const std::vector<ConfigEntry>& Entries() const { return entries; }
  const std::string& DefaultsPath() const { return defaultsPath; }
  const std::string& OverridePath() const { return overridePath; }
  const std::vector<RefusedOverrideLine>& RefusedLines() const { return refusedLines; }
  bool OverrideIsDefaults() const { return overrideIsDefaults; }

  std::string GetText(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  float GetReal(std::string_view key, float fallback) const;
  std::optional<std::size_t> FindKey(std::string_view key) const;
  bool HasKey(std::string_view key) const { return FindKey(key).has_value(); }

  // Rewrites the override file with the overridden entries. Runs at destruction; returns false
  // only when there was something to write and it could not be written.
  bool SaveOverrides() const;
  // The write-back of the destruction, made now for an owner that reports the outcome; the
  // destruction then writes nothing more. A read-only store writes nothing and succeeds.
  bool WriteBackNow();

 private:
  bool LoadDefaults();
  bool LoadOverrides();

  std::string defaultsPath;
  WriteBack writeBack;
  std::string overridePath;
  std::vector<ConfigEntry> entries;
  bool defaultsLoaded = false;
  bool overridesLoaded = false;
  std::vector<RefusedOverrideLine> refusedLines;
  bool overrideIsDefaults = false;
  bool writtenBack = false;
};

// The key between the first "[" and the first "]" of a settings line; empty when there is none.
std::string ExtractKey(std::string_view line);
// The text after the first "=" (or from the line start) without the blanks that open it.
std::string ExtractValue(std::string_view line);

}  // namespace tavrine
