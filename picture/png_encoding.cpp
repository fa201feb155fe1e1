#include "picture/png_encoding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace tavrine {

namespace {

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<std::size_t>(size));
}

uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& png, const char* type, const std::string& data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()));
  std::string typed = type + data;
  png += typed;
  AppendBigEndian(png, Crc32(reinterpret_cast<const uint8_t*>(typed.data()), typed.size()));
}

// A PNG whose pixel data is stored, not compressed: rows of filter 0 in deflate blocks of the
// "stored" kind, checked by Adler-32 and CRC-32 as the format asks.
std::string StoredPng(int32_t width, int32_t height, const std::vector<uint8_t>& rgba) {
  std::string raw;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  raw.reserve((rowBytes + 1) * height);
  for (int32_t row = 0; row < height; ++row) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgba.data()) + row * rowBytes, rowBytes);
  }
  std::string zlib = "\x78\x01";
  constexpr std::size_t kBlock = 65535;
  for (std::size_t at = 0; at < raw.size(); at += kBlock) {
    const std::size_t size = std::min(kBlock, raw.size() - at);
    zlib += static_cast<char>(at + size >= raw.size() ? 1 : 0);
    zlib += static_cast<char>(size & 0xFF);
    zlib += static_cast<char>(size >> 8);
    zlib += static_cast<char>(~size & 0xFF);
    zlib += static_cast<char>((~size >> 8) & 0xFF);
    zlib.append(raw, at, size);
  }
  uint32_t a = 1, b = 0;
  for (const char c : raw) {
    a = (a + static_cast<uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  AppendBigEndian(zlib, b << 16 | a);

  std::string header;
  AppendBigEndian(header, static_cast<uint32_t>(width));
  AppendBigEndian(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", zlib);
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace

std::string EncodeArgbAsPng(const MapBackground& image, PngPacking packing) {
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  if (image.width <= 0 || image.height <= 0 || image.argb.size() < pixels) return {};
  std::vector<uint8_t> rgba(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    const uint32_t word = image.argb[i];
    const uint32_t alpha = word >> 24;
    // Back from premultiplied, rounded to the nearest; a colour above its alpha is cut.
    const auto straight = [alpha](uint32_t c) {
      return static_cast<uint8_t>(
          alpha == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha));
    };
    rgba[i * 4] = straight(word >> 16 & 0xFF);
    rgba[i * 4 + 1] = straight(word >> 8 & 0xFF);
    rgba[i * 4 + 2] = straight(word & 0xFF);
    rgba[i * 4 + 3] = static_cast<uint8_t>(alpha);
  }
  if (packing == PngPacking::kStored) return StoredPng(image.width, image.height, rgba);
  // Rows without a filter: trying each of the five filters on every row costs more than twice as
  // long, and neither the map images nor the density grids come out smaller for it.
  stbi_write_force_png_filter = 0;
  std::string png;
  if (stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, rgba.data(),
                             image.width * 4) == 0) {
    return {};
  }
  return png;
}

}  // namespace tavrine
