#pragma once

#include <windows.h>

namespace tavrine {

// A 32-bit device-independent bitmap of `width` x `height` pixels, top row first: the layout of
// the picture layer's ARGB32 words, blue in the low byte.
inline BITMAPINFO TopDownArgbBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace tavrine
