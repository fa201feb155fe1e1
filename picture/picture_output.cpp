#include "picture/picture_output.h"

#include <cairo-svg.h>
#include <cairo.h>

#include "config/line_writer.h"
#include "picture/map_painter.h"

namespace {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Paints the picture on `surface` and finishes it; false when cairo failed anywhere.
bool PaintOn(cairo_surface_t* surface, const PlacementCollector& collector, PictureSize size,
             const MapView& view) {
  cairo_t* cr = cairo_create(surface);
  const bool painted = PaintMapPicture(cr, collector, size, view);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return painted && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

bool EncodePng(const PlacementCollector& collector, PictureSize size, const MapView& view,
               std::string& bytes) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  const bool encoded =
      PaintOn(surface, collector, size, view) &&
      cairo_surface_write_to_png_stream(surface, AppendToString, &bytes) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return encoded;
}

bool EncodeSvg(const PlacementCollector& collector, PictureSize size, const MapView& view,
               std::string& bytes) {
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(AppendToString, &bytes, size.width, size.height);
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  bool encoded = PaintOn(surface, collector, size, view);
  cairo_surface_finish(surface);
  encoded = encoded && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return encoded;
}

bool ValidSize(PictureSize size) {
  return size.width > 0 && size.height > 0 && size.width <= 32767 && size.height <= 32767;
}

}  // namespace

bool RenderIntoPixels(const PlacementCollector& collector, PictureSize size, const MapView& view,
                      unsigned char* pixels, int32_t stride) {
  if (!ValidSize(size) || stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.width)) {
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32,
                                                                 size.width, size.height, stride);
  const bool painted = PaintOn(surface, collector, size, view);
  cairo_surface_destroy(surface);
  return painted;
}

std::vector<uint32_t> RenderPixels(const PlacementCollector& collector, PictureSize size,
                                   const MapView& view) {
  if (!ValidSize(size)) return {};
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
  const bool encoded =
      ValidSize(size) && (*format == PictureFormat::kPng ? EncodePng(collector, size, view, bytes)
                                                         : EncodeSvg(collector, size, view, bytes));
  if (!encoded) {
    errorText = "Cannot draw the picture for " + path;
    return false;
  }
  return true;
}

bool WritePictureBytes(const std::string& bytes, const std::string& path, std::string& errorText) {
  LineWriter writer(path);
  writer.WriteBytes(bytes);
  if (!writer.Close()) {
    errorText = "Cannot write the picture file " + path;
    return false;
  }
  return true;
}

bool WritePicture(const PlacementCollector& collector, PictureSize size, const MapView& view,
                  const std::string& path, std::string& errorText) {
  std::string bytes;
  return EncodePicture(collector, size, view, path, bytes, errorText) &&
         WritePictureBytes(bytes, path, errorText);
}
