/*
 * Reads placement settings from text, strictly: a value is either well formed from end to end or
 * refused with nullopt, never partly used. The readers share one pattern, which is to trim blanks,
 * split at commas where the value is a list, then parse each piece and check that nothing is left
 * over. They keep no state and report no reason, so the caller has to word the error. Blank text
 * is a valid empty result for some readers and a refusal for others.
 */
#include "commands/placement_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "vehicles/vehicle_spec_data.h"

namespace tavrine {

namespace {

// The result is a view into `text`, so it must not outlive the characters it was cut from.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The fields of `text` between its commas, each trimmed.
std::vector<std::string_view> CommaFields(std::string_view text) {
  std::vector<std::string_view> fields;
  // The <= lets an empty last field count: "a," gives "a" and "", and empty text gives one empty
  // field. Without a comma left, start ends at size + 1, which stops the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    fields.push_back(TrimBlanks(text.substr(start, comma - start)));
    start = comma + 1;
  }
  return fields;
}

std::optional<uint8_t> HexByte(std::string_view digits) {
  uint8_t value = 0;
  const std::from_chars_result read =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // Checking the end pointer refuses a pair such as "1G", of which from_chars would read just the
  // 1.
  if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<MaskColour> ReadColour(std::string_view text) {
  // The length check comes first, so that the three substr calls stay within the text: "#FF8000"
  // gives 255, 128, 0.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  const std::optional<uint8_t> red = HexByte(text.substr(1, 2));
  const std::optional<uint8_t> green = HexByte(text.substr(3, 2));
  const std::optional<uint8_t> blue = HexByte(text.substr(5, 2));
  if (!red || !green || !blue) return std::nullopt;
  return MaskColour{*red, *green, *blue};
}

// The names of a blank-separated list, each of four characters.
std::optional<std::vector<std::string>> BlankSeparatedTypes(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t first = text.find_first_not_of(" \t", start);
    // Reached at once for blank text, which therefore gives an empty list rather than a refusal.
    if (first == std::string_view::npos) return names;
    const std::size_t last = std::min(text.find_first_of(" \t", first), text.size());
    if (last - first != kTypeNameLength) return std::nullopt;
    names.emplace_back(text.substr(first, last - first));
    start = last;
  }
}

}  // namespace

std::optional<ZoneSetting> ReadZone(std::string_view text) {
  const std::vector<std::string_view> fields = CommaFields(text);
  // Exactly five fields means four commas, so a zone without TYPEs still needs its last comma, and
  // a name cannot contain one.
  if (fields.size() != 5 || fields[0].empty()) return std::nullopt;
  ZoneSetting zone;
  zone.name = fields[0];
  const std::optional<MaskColour> colour = ReadColour(fields[1]);
  if (!colour) return std::nullopt;
  zone.colour = *colour;
  if (fields[2] == "land") {
    zone.ground = Ground::kLand;
  } else if (fields[2] == "water") {
    zone.ground = Ground::kWater;
  } else {
    return std::nullopt;
  }
  if (fields[3] != "shared" && fields[3] != "reserved") return std::nullopt;
  zone.reserved = fields[3] == "reserved";
  std::optional<std::vector<std::string>> types = BlankSeparatedTypes(fields[4]);
  if (!types) return std::nullopt;
  zone.types = std::move(*types);
  return zone;
}

std::optional<std::vector<TypeLimit>> ReadTypeLimits(std::string_view text) {
  std::vector<TypeLimit> limits;
  // Needed before the split: CommaFields would give one empty field for blank text, and that has
  // no "=".
  if (TrimBlanks(text).empty()) return limits;
  for (const std::string_view field : CommaFields(text)) {
    // The first "=" splits the field; a second one, as in "HELI=4=5", stays in the number and
    // fails its end check.
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view type = TrimBlanks(field.substr(0, equals));
    const std::string_view most = TrimBlanks(field.substr(equals + 1));
    int32_t value = 0;
    const std::from_chars_result read =
        std::from_chars(most.data(), most.data() + most.size(), value);
    if (type.size() != kTypeNameLength || most.empty() || read.ec != std::errc() ||
        read.ptr != most.data() + most.size() || value < 0) {
      return std::nullopt;
    }
    // A TYPE given twice refuses the whole text, even with equal numbers, so neither limit
    // silently wins.
    const bool named = std::any_of(limits.begin(), limits.end(),
                                   [type](const TypeLimit& limit) { return limit.type == type; });
    if (named) return std::nullopt;
    limits.push_back({std::string(type), value});
  }
  return limits;
}

std::optional<CountsRule> ReadCountsRule(std::string_view text, Spelling spelling) {
  // Each row holds the rule, its spelling in the settings and its spelling on the command line.
  static constexpr SpelledName<CountsRule> kNames[] = {
      {CountsRule::kWeights, "WEIGHTS", "weights"},
      {CountsRule::kLimits, "LIMITS", "limits"},
      {CountsRule::kTopUp, "TOP_UP", "top-up"},
  };
  return ValueNamed<CountsRule>(kNames, TrimBlanks(text), spelling);
}

std::optional<int32_t> ReadKeyCount(std::string_view text, int32_t most) {
  text = TrimBlanks(text);
  int32_t count = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), count);
  // For blank text from_chars reports an error but leaves count at 0, so the checks are skipped
  // and 0 is returned.
  if (!text.empty() && (read.ec != std::errc() || read.ptr != text.data() + text.size() ||
                        count < 0 || count > most)) {
    return std::nullopt;
  }
  return count;
}

bool IsBlank(std::string_view text) {
  return TrimBlanks(text).empty();
}

std::optional<float> ReadSpacing(std::string_view text) {
  text = TrimBlanks(text);
  float value = 0.0f;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value);
  if (text.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
  // from_chars also accepts "inf" and "nan" as floats, hence the test for a finite value.
  if (!std::isfinite(value) || value < 0.0f) return std::nullopt;
  return value;
}

std::optional<std::vector<std::string>> ReadWaterTypes(std::string_view text) {
  std::vector<std::string> names;
  if (TrimBlanks(text).empty()) return names;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view name = TrimBlanks(text.substr(start, comma - start));
    // This also refuses an empty field, so "HELI," fails on its trailing comma. A name given twice
    // is kept twice.
    if (name.size() != kTypeNameLength) return std::nullopt;
    names.emplace_back(name);
    start = comma + 1;
  }
  return names;
}

// The folder is simply put in front, so calling this twice on the same settings would prefix it
// twice. An empty mask, map image or spots name stays empty, as it would otherwise turn into the
// path of the folder itself.
void PlaceSettingsFilesIn(PlacementSettings& settings, const std::string& folder) {
  if (!settings.maskFile.empty()) settings.maskFile = folder + settings.maskFile;
  if (!settings.mapImageFile.empty()) settings.mapImageFile = folder + settings.mapImageFile;
  if (!settings.spotsFile.empty()) settings.spotsFile = folder + settings.spotsFile;
  for (std::string& file : settings.worldFiles) file = folder + file;
}

}  // namespace tavrine
