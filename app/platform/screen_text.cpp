#include "app/platform/screen_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/window_text.h"

namespace tavrine {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes the character that `lead` starts takes; 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// The end of the last whole character: the whole text, less a character cut short at its end.
std::size_t WholeCharactersEnd(std::string_view bytes) {
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 3 &&
         IsContinuation(static_cast<unsigned char>(bytes[lead - 1]))) {
    --lead;
  }
  if (lead == 0) return bytes.size();
  const std::size_t present = bytes.size() - lead + 1;
  return present < SequenceLength(static_cast<unsigned char>(bytes[lead - 1])) ? lead - 1
                                                                               : bytes.size();
}

// The second byte's range narrows for some leads: no overlong forms, no surrogates, nothing
// past U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char second) {
  if (lead == 0xE0) return second >= 0xA0 && second <= 0xBF;
  if (lead == 0xED) return second >= 0x80 && second <= 0x9F;
  if (lead == 0xF0) return second >= 0x90 && second <= 0xBF;
  if (lead == 0xF4) return second >= 0x80 && second <= 0x8F;
  return IsContinuation(second);
}

void AppendCodePoint(std::u16string& out, char32_t point) {
  if (point < 0x10000) {
    out.push_back(static_cast<char16_t>(point));
    return;
  }
  point -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
}

// The text decoded, or nullopt when it is not UTF-8. A byte order mark is a character like any
// other.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      text.push_back(lead);
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(lead);
    if (length == 1 || i + length > bytes.size()) return std::nullopt;
    if (!SecondByteFits(lead, static_cast<unsigned char>(bytes[i + 1]))) return std::nullopt;
    char32_t point = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (!IsContinuation(next)) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    AppendCodePoint(text, point);
    i += length;
  }
  return text;
}

// The logic cuts long texts at a count of bytes, so a text of that length may end in part of a
// character; that part is dropped.
std::optional<std::u16string> DecodeShown(std::string_view bytes) {
  if (bytes.size() == kWindowTextLimit) bytes = bytes.substr(0, WholeCharactersEnd(bytes));
  return DecodeUtf8(bytes);
}

void AppendUtf8(std::u16string& out, char32_t point) {
  const auto unit = [&out](char32_t value) { out.push_back(static_cast<char16_t>(value & 0xFF)); };
  if (point < 0x80) {
    unit(point);
  } else if (point < 0x800) {
    unit(0xC0 | (point >> 6));
    unit(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    unit(0xE0 | (point >> 12));
    unit(0x80 | ((point >> 6) & 0x3F));
    unit(0x80 | (point & 0x3F));
  } else {
    unit(0xF0 | (point >> 18));
    unit(0x80 | ((point >> 12) & 0x3F));
    unit(0x80 | ((point >> 6) & 0x3F));
    unit(0x80 | (point & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string UnitBytes(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (const char16_t unit : units) bytes.push_back(static_cast<char>(unit & 0xFF));
  return bytes;
}

std::u16string BytesAsUnits(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  for (const char byte : bytes) units.push_back(static_cast<unsigned char>(byte));
  return units;
}

std::u16string ScreenTextOf(std::u16string_view units) {
  // Plain ASCII, most messages, reads the same in every encoding: no decoding needed.
  if (std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
    return std::u16string(units);
  }
  const std::string bytes = UnitBytes(units);
  std::optional<std::u16string> text = DecodeShown(bytes);
  return text ? *std::move(text) : BytesAsUnits(bytes);
}

std::u16string UnitsOfScreenText(std::u16string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(units, 0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) |
                                   static_cast<char32_t>(text[i + 1] - 0xDC00)));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(units, 0xFFFD);
    } else {
      AppendUtf8(units, unit);
    }
  }
  return units;
}

std::u16string CutToCapacity(std::u16string units, int capacity) {
  if (capacity < 1) return {};
  const auto keep = static_cast<std::size_t>(capacity - 1);
  if (units.size() <= keep) return units;
  const std::string bytes = UnitBytes(units);
  std::size_t end = keep;
  if (DecodeShown(bytes)) end = WholeCharactersEnd(std::string_view(bytes).substr(0, end));
  units.resize(end);
  return units;
}

void ProgramTexts::Remember(int id, std::u16string units, std::u16string shown) {
  texts_[id] = Set{std::move(units), std::move(shown)};
}

std::u16string ProgramTexts::ReadBack(int id, std::u16string_view shown) const {
  const auto set = texts_.find(id);
  if (set != texts_.end() && set->second.shown == shown) return set->second.units;
  return UnitsOfScreenText(shown);
}

}  // namespace tavrine
