// clang-format off
#include <windows.h>
#include <gdiplus.h>
// clang-format on

#include "picture/gdiplus_session.h"
#include "picture/picture_caches.h"

namespace tavrine {

namespace {

// Holds a value worth passing to GdiplusShutdown only while started is true.
ULONG_PTR token = 0;
bool started = false;

}  // namespace

bool StartGdiplus() {
  if (!started) {
    const Gdiplus::GdiplusStartupInput input;
    // A failed start leaves started false, so the next call tries again.
    started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }
  return started;
}

void ReleasePictureCaches() {
  if (!started) return;
  Gdiplus::GdiplusShutdown(token);
  started = false;
}

}  // namespace tavrine
