/*
 * Makes byte strings fit for drawing. The whole input is first checked as UTF-8, and a single
 * malformed sequence makes DrawableText convert every byte as Latin-1, so the two readings are
 * never mixed in one text.
 */
#include "picture/picture_text.h"

#include <cstddef>
#include <cstdint>

namespace tavrine {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0: no overlong forms, no surrogates,
// nothing above U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[at + i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a lower second byte would be an overlong form; after 0xED a higher one would be a
    // surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, because byte(1) may lie past the end of a cut-off sequence.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace

std::string DrawableText(std::string_view bytes) {
  if (IsUtf8(bytes)) return std::string(bytes);
  std::string text;
  // Each byte becomes at most two.
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto value = static_cast<uint8_t>(c);
    if (value < 0x80) {
      text += c;
    } else {
      // The top two bits go into the lead byte, the other six into the second: 0xE9 becomes 0xC3
      // 0xA9.
      text += static_cast<char>(0xC0 | (value >> 6));
      text += static_cast<char>(0x80 | (value & 0x3F));
    }
  }
  return text;
}

}  // namespace tavrine
