#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The defaults file that every front end reads beside the executable.
inline constexpr std::string_view kDefaultsFileName = "Tavrine.defaults";

struct ConfigEntry {
  std::string key;
  std::string value;
  bool overridden = false;
};

// The settings table, read once from the defaults file and the override file that it names
// under PROGRAM_CONFIG_FILE_NAME. Destroying the store writes back the entries that the
// override file changed or added, unless the store was made read-only.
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

  std::string GetText(std::string_view key) const;
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  float GetReal(std::string_view key, float fallback) const;
  std::optional<std::size_t> FindKey(std::string_view key) const;
  bool HasKey(std::string_view key) const { return FindKey(key).has_value(); }

  // Rewrites the override file with the overridden entries. Runs at destruction; returns false
  // only when there was something to write and it could not be written.
  bool SaveOverrides() const;

 private:
  bool LoadDefaults();
  bool LoadOverrides();

  std::string defaultsPath;
  WriteBack writeBack;
  std::string overridePath;
  std::vector<ConfigEntry> entries;
  bool defaultsLoaded = false;
  bool overridesLoaded = false;
};

// The key between the first "[" and the first "]" of a settings line; empty when there is none.
std::string ExtractKey(std::string_view line);
// The text after the first "=" (or from the line start) without the blanks that open it.
std::string ExtractValue(std::string_view line);
