/*
 * Turns collected placements into pixels, into the bytes of a PNG or SVG file, or into a file on
 * disk. WritePicture first encodes the whole picture in memory and then hands the bytes to
 * WritePictureBytes. The raster paths go through RenderIntoPixels and EncodePng, while SVG is
 * painted here on an SvgCanvas by the same PaintMapPicture.
 */
#include "picture/picture_output.h"

#include "config/line_writer.h"
#include "picture/map_painter.h"
#include "picture/raster_output.h"
#include "picture/svg_canvas.h"

namespace tavrine {

namespace {

std::string EncodeSvg(const PlacementCollector& collector, PictureSize size, const MapView& view) {
  SvgCanvas canvas(size);
  PaintMapPicture(canvas, collector, size, view);
  return canvas.Finish();
}

}  // namespace

// Within these limits a row of four-byte pixels takes at most 131068 bytes, so `width * 4` fits an
// int32_t stride.
bool ValidPictureSize(PictureSize size) {
  return size.width > 0 && size.height > 0 && size.width <= 32767 && size.height <= 32767;
}

std::vector<uint32_t> RenderPixels(const PlacementCollector& collector, PictureSize size,
                                   const MapView& view) {
  if (!ValidPictureSize(size)) return {};
  std::vector<uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
  if (!RenderIntoPixels(collector, size, view, reinterpret_cast<unsigned char*>(pixels.data()),
                        size.width * 4)) {
    return {};
  }
  return pixels;
}

bool EncodePicture(const PlacementCollector& collector, PictureSize size, const MapView& view,
                   const std::string& path, std::string& bytes, std::string& errorText) {
  const std::optional<PictureFormat> format = PictureFormatOf(path);
  if (!format) {
    errorText = "A picture file name must end in .png or .svg: " + path;
    return false;
  }
  // A size out of range skips both encoders and ends in the same message as a failed drawing.
  bool encoded = ValidPictureSize(size);
  if (encoded && *format == PictureFormat::kPng) {
    encoded = EncodePng(collector, size, view, bytes);
  } else if (encoded) {
    bytes = EncodeSvg(collector, size, view);
  }
  if (!encoded) {
    errorText = "Cannot draw the picture for " + path;
    return false;
  }
  return true;
}

bool WritePictureBytes(const std::string& bytes, const std::string& path, std::string& errorText) {
  LineWriter writer(path);
  writer.WriteBytes(bytes);
  // The result is judged at Close, after the bytes were handed over.
  if (!writer.Close()) {
    // With the reason the system gave, when it gave one: a missing folder, a full disk.
    errorText = "Cannot write the picture file " + path;
    if (!writer.FailureReason().empty()) errorText += ": " + writer.FailureReason();
    return false;
  }
  return true;
}

bool WritePicture(const PlacementCollector& collector, PictureSize size, const MapView& view,
                  const std::string& path, std::string& errorText) {
  std::string bytes;
  // When encoding fails, WritePictureBytes is not called, so no LineWriter is opened on the path.
  return EncodePicture(collector, size, view, path, bytes, errorText) &&
         WritePictureBytes(bytes, path, errorText);
}

}  // namespace tavrine
