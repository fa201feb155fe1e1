/*
 * Checks bytes for well-formed UTF-8, turns bytes that fail into UTF-8 one by one, and counts or
 * cuts text by characters. ShownText chooses for the text as a whole: one bad byte sends all of it
 * through the Latin-1 path. Counting and cutting look only at which bytes are not continuations,
 * so they expect text that is UTF-8 already.
 */
#include "app/platform/screen_text.h"

#include <algorithm>

namespace tavrine {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes the character that `lead` starts takes; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, so they fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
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

void AppendLatin1AsUtf8(std::string& out, unsigned char byte) {
  if (byte < 0x80) {
    out.push_back(static_cast<char>(byte));
    return;
  }
  // The top two bits go into the lead and the low six into the continuation: 0xE9 becomes 0xC3
  // 0xA9.
  out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
  out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = SequenceLength(lead);
    // This comes before the reads at i + 1 and i + k, which it keeps within the text.
    if (length == 0 || i + length > bytes.size()) return false;
    if (length > 1 && !SecondByteFits(lead, static_cast<unsigned char>(bytes[i + 1]))) {
      return false;
    }
    for (std::size_t k = 2; k < length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return false;
    }
    i += length;
  }
  return true;
}

std::string ShownText(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string shown;
  shown.reserve(bytes.size() * 2);
  for (const char byte : bytes) AppendLatin1AsUtf8(shown, static_cast<unsigned char>(byte));
  return shown;
}

std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
    return !IsContinuation(static_cast<unsigned char>(byte));
  }));
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t counted = 0; end < utf8.size(); ++end) {
    // Stops at the lead byte of the first character not wanted, so the last wanted one keeps its
    // continuation bytes. A shorter text comes back whole.
    if (!IsContinuation(static_cast<unsigned char>(utf8[end])) && counted++ == characters) break;
  }
  return utf8.substr(0, end);
}

std::string CutToCapacity(std::string_view utf8, int capacity) {
  // With capacity 0, capacity - 1 would convert to a huge size and let the entire text through.
  if (capacity < 1) return {};
  return std::string(FirstCharacters(utf8, static_cast<std::size_t>(capacity - 1)));
}

}  // namespace tavrine
