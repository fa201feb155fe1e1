// clang-format off
#include <windows.h>
#include <gdiplus.h>
#include <objidl.h>
// clang-format on

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "picture/gdiplus_canvas.h"
#include "picture/gdiplus_session.h"
#include "picture/map_painter.h"
#include "picture/picture_output.h"
#include "picture/raster_output.h"

namespace tavrine {

namespace {

// GDI+ must be running before this is called. The size is asked for in bytes because the strings
// that the ImageCodecInfo entries point to lie in the same buffer, behind the entries. The CLSID
// is returned by value and so outlives that buffer.
std::optional<CLSID> PngEncoder() {
  UINT count = 0, bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) {
    return std::nullopt;
  }
  std::vector<unsigned char> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return std::nullopt;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring_view(encoders[i].MimeType) == L"image/png") return encoders[i].Clsid;
  }
  return std::nullopt;
}

// The whole content of a memory stream.
bool ReadBack(IStream* stream, std::string& bytes) {
  // STATFLAG_NONAME leaves out the stream's name, which would otherwise have to be freed here.
  STATSTG stat{};
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return false;
  const LARGE_INTEGER start{};
  // Writing the image moved the stream's position, so reading has to begin again at the start.
  if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return false;
  const auto size = static_cast<std::size_t>(stat.cbSize.QuadPart);
  std::string content(size, '\0');
  ULONG read = 0;
  if (FAILED(stream->Read(content.data(), static_cast<ULONG>(size), &read)) || read != size) {
    return false;
  }
  // Appended only after a complete read, so a failure leaves `bytes` as it was.
  bytes += content;
  return true;
}

}  // namespace

bool RenderIntoPixels(const PlacementCollector& collector, PictureSize size, const MapView& view,
                      unsigned char* pixels, int32_t stride) {
  // StartGdiplus comes last, so bad arguments do not start GDI+; it must succeed before the Bitmap
  // below is made.
  if (!ValidPictureSize(size) || stride < size.width * 4 || !StartGdiplus()) return false;
  // PARGB is cairo's ARGB32: premultiplied, alpha in the top byte of a little-endian word.
  Gdiplus::Bitmap bitmap(size.width, size.height, stride, PixelFormat32bppPARGB, pixels);
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
  Gdiplus::Graphics graphics(&bitmap);
  if (graphics.GetLastStatus() != Gdiplus::Ok) return false;
  {
    // The block ends the canvas's life before the flush and the final status check.
    GdiplusCanvas canvas(graphics, size);
    PaintMapPicture(canvas, collector, size, view);
  }
  graphics.Flush(Gdiplus::FlushIntentionSync);
  return graphics.GetLastStatus() == Gdiplus::Ok;
}

bool EncodePng(const PlacementCollector& collector, PictureSize size, const MapView& view,
               std::string& bytes) {
  // This goes through RenderIntoPixels above, which also starts GDI+ for the encoder search and
  // the Bitmap below. The vector is declared before the bitmap that wraps its memory, and so
  // outlives it.
  std::vector<uint32_t> pixels = RenderPixels(collector, size, view);
  if (pixels.empty()) return false;
  const std::optional<CLSID> encoder = PngEncoder();
  if (!encoder) return false;
  Gdiplus::Bitmap bitmap(size.width, size.height, size.width * 4, PixelFormat32bppPARGB,
                         reinterpret_cast<BYTE*>(pixels.data()));
  IStream* stream = nullptr;
  // TRUE makes the stream free its memory block when it is released.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return false;
  const bool encoded =
      bitmap.Save(stream, &*encoder, nullptr) == Gdiplus::Ok && ReadBack(stream, bytes);
  stream->Release();
  return encoded;
}

}  // namespace tavrine
