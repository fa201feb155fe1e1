#include "map/png_reader.h"

#include <stb_image.h>

#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "config/text_conversion.h"
#include "config/whole_file.h"
#include "map/png_messages.h"

namespace tavrine {

namespace {

using namespace PngMessage;

// The pixels stb_image hands out, given back to it.
struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// The whole file, or nothing (errorText set) when it cannot be read or is too large.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string& errorText) {
  std::vector<uint8_t> bytes;
  switch (ReadWholeFile(path, static_cast<std::size_t>(kMaxPngFileBytes), bytes)) {
    case WholeFileRead::kRead:
      return bytes;
    case WholeFileRead::kTooLarge:
      errorText = std::string(kFileTooLarge) + IntToText(kMaxPngFileBytes) + std::string(kBytes);
      return std::nullopt;
    case WholeFileRead::kCannotRead:
      break;
  }
  errorText = kNoSuchFile;
  return std::nullopt;
}

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// The width and height that the header claims, read from where every PNG keeps them (the
// first chunk, IHDR, right after the signature), so that a claim is judged by its own figures
// whatever the decoder would say of it. Nothing when the file does not begin that way.
std::optional<std::pair<uint32_t, uint32_t>> ClaimedSize(std::span<const uint8_t> bytes) {
  constexpr std::size_t kWidthAt = 16;
  if (bytes.size() < kWidthAt + 8 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  return std::pair{BigEndian32(bytes.data() + kWidthAt), BigEndian32(bytes.data() + kWidthAt + 4)};
}

bool SizeAllowed(uint32_t width, uint32_t height, std::string& errorText) {
  if (width == 0 || height == 0) {
    errorText = kNoPixels;
    return false;
  }
  if (uint64_t{width} * height > static_cast<uint64_t>(kMaxPngPixels)) {
    errorText = std::string(kTooManyPixels) + IntToText(width) + " x " + IntToText(height) +
                std::string(kPixelsAboveLimit) + IntToText(kMaxPngPixels) + std::string(kPixels);
    return false;
  }
  return true;
}

}  // namespace

std::optional<RgbaImage> ReadPngFile(const std::string& path, std::string& errorText) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, errorText);
  if (!bytes) return std::nullopt;
  return ReadPngBytes(*bytes, errorText);
}

std::optional<RgbaImage> ReadPngBytes(std::span<const uint8_t> bytes, std::string& errorText) {
  if (bytes.size() < sizeof kPngSignature ||
      std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
    errorText = kNotPng;
    return std::nullopt;
  }
  if (bytes.size() > static_cast<std::size_t>(kMaxPngFileBytes)) {
    errorText = std::string(kFileTooLarge) + IntToText(kMaxPngFileBytes) + std::string(kBytes);
    return std::nullopt;
  }
  // The claim is judged before a byte of pixels is made.
  const auto claimed = ClaimedSize(bytes);
  if (claimed && !SizeAllowed(claimed->first, claimed->second, errorText)) return std::nullopt;
  const auto length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) == 0) {
    errorText = std::string(kDamaged) + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  // A header elsewhere (after an Apple CgBI chunk, which the decoder accepts) is judged here.
  if (!SizeAllowed(static_cast<uint32_t>(width), static_cast<uint32_t>(height), errorText)) {
    return std::nullopt;
  }
  const int64_t pixels = int64_t{width} * height;
  const std::unique_ptr<stbi_uc, StbFree> decoded(
      stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
  if (!decoded) {
    errorText = std::string(kDamaged) + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  RgbaImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(decoded.get(), decoded.get() + pixels * 4);
  return image;
}

}  // namespace tavrine
