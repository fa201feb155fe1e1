#include "config/config_store.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "config/file_access.h"
#include "config/line_reader.h"
#include "config/line_writer.h"
#include "config/number_text.h"
#include "config/path_text.h"

namespace tavrine {

namespace {

constexpr std::string_view kEndLine = "[END]";
constexpr std::string_view kEmptyMarker = "(blank)";
constexpr std::string_view kOverrideNameKey = "PROGRAM_CONFIG_FILE_NAME";

// The line that SaveOverrides writes for an entry.
std::string WrittenLine(const std::string& key, const std::string& value) {
  return "[" + key + "] = " + (value.empty() ? std::string(kEmptyMarker) : value);
}

// Whether the write-back could reproduce the line that gave this key and value; the reason
// when not.
std::optional<RefusedOverrideLine::Reason> RefusalOf(const std::string& key,
                                                     const std::string& value,
                                                     const LineReader& reader) {
  if (reader.LineWasCut() || WrittenLine(key, value).size() > LineReader::kMaxLineLength) {
    return RefusedOverrideLine::Reason::kTooLongOnceRewritten;
  }
  if (key.find('=') != std::string::npos) {
    return RefusedOverrideLine::Reason::kEqualsInKey;
  }
  return std::nullopt;
}

// Reads the settings lines of one file up to "[END]" or the end of the file and hands each
// key and value, with the reader that stands at their line, to `apply`. The line that the
// reader delivers with the end of the file is not a settings line.
template <typename Apply>
bool ReadSettingsFile(const std::string& path, Apply apply) {
  LineReader reader(path);
  if (!reader.IsOpen()) {
    return false;
  }
  for (std::string line = reader.ReadLine(); line != kEndLine && !reader.AtEnd();
       line = reader.ReadLine()) {
    std::string key = ExtractKey(line);
    if (key.empty()) {
      continue;
    }
    std::string value = ExtractValue(line);
    if (value == kEmptyMarker) {
      value.clear();
    }
    apply(std::move(key), std::move(value), reader);
  }
  reader.Close();
  return true;
}

}  // namespace

ConfigStore::ConfigStore(std::string defaultsPath, WriteBack writeBack)
    : defaultsPath(std::move(defaultsPath)), writeBack(writeBack) {
  defaultsLoaded = LoadDefaults();
  overridesLoaded = defaultsLoaded && LoadOverrides();
}

ConfigStore::~ConfigStore() {
  WriteBackNow();
}

bool ConfigStore::WriteBackNow() {
  if (writeBack == WriteBack::kNever || writtenBack) {
    return true;
  }
  writtenBack = true;
  return SaveOverrides();
}

bool ConfigStore::LoadDefaults() {
  return ReadSettingsFile(defaultsPath,
                          [this](std::string key, std::string value, const LineReader&) {
                            if (!HasKey(key)) {
                              entries.push_back({std::move(key), std::move(value), false});
                            }
                          });
}

bool ConfigStore::LoadOverrides() {
  const std::string name = GetText(kOverrideNameKey);
  if (name.empty()) {
    return false;
  }
  // The override file lies beside the defaults file.
  overridePath = FolderOfPath(defaultsPath) + name;
  // Read as its own override, the defaults file would be rewritten at exit with only the few
  // entries that its later lines change.
  std::error_code notThere;
  overrideIsDefaults =
      std::filesystem::equivalent(NativePath(overridePath), NativePath(defaultsPath), notThere);
  if (overrideIsDefaults) {
    return false;
  }
  return ReadSettingsFile(overridePath,
                          [this](std::string key, std::string value, const LineReader& reader) {
                            if (const auto reason = RefusalOf(key, value, reader)) {
                              refusedLines.push_back({reader.LineNumber(), *reason});
                              return;
                            }
                            if (const auto position = FindKey(key)) {
                              ConfigEntry& entry = entries[*position];
                              if (entry.value != value) {
                                entry.value = std::move(value);
                                entry.overridden = true;
                              }
                            } else {
                              entries.push_back({std::move(key), std::move(value), true});
                            }
                          });
}

std::optional<std::size_t> ConfigStore::FindKey(std::string_view key) const {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].key == key) {
      return i;
    }
  }
  return std::nullopt;
}

std::string ConfigStore::GetText(std::string_view key) const {
  const auto position = FindKey(key);
  return position ? entries[*position].value : std::string();
}

int32_t ConfigStore::GetInt(std::string_view key, int32_t fallback) const {
  const auto position = FindKey(key);
  return position ? ParseInt(entries[*position].value) : fallback;
}

float ConfigStore::GetReal(std::string_view key, float fallback) const {
  const auto position = FindKey(key);
  return position ? ParseReal(entries[*position].value) : fallback;
}

bool ConfigStore::SaveOverrides() const {
  bool anyOverridden = false;
  for (const ConfigEntry& entry : entries) {
    anyOverridden = anyOverridden || entry.overridden;
  }
  // The file also stays as written when some of its lines could not be carried over.
  if (!anyOverridden || !refusedLines.empty()) {
    return true;  // the override file stays exactly as it was
  }
  LineWriter writer(overridePath);
  for (const ConfigEntry& entry : entries) {
    if (entry.overridden) {
      writer.WriteLine(WrittenLine(entry.key, entry.value));
    }
  }
  writer.WriteLine(kEndLine);
  return writer.Close();
}

std::string ExtractKey(std::string_view line) {
  const std::size_t open = line.find('[');
  const std::size_t close = line.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos || open > close) {
    return {};
  }
  return std::string(line.substr(open + 1, close - open - 1));
}

std::string ExtractValue(std::string_view line) {
  const std::size_t equals = line.find('=');
  const std::size_t start = equals == std::string_view::npos ? 0 : equals + 1;
  const std::size_t first = line.find_first_not_of(' ', start);
  // Nothing but blanks after the "=": the empty value, as "(blank)" would give.
  return first == std::string_view::npos ? std::string() : std::string(line.substr(first));
}

}  // namespace tavrine
