/*
 * Draws the map picture with cairo, either into a new image surface that is then encoded as PNG or
 * straight into the caller's pixels. Both ways run through PaintOn, which paints and reports
 * whether cairo met an error. Cairo keeps the first error in its context and surface objects, so
 * checking the status at the end covers the calls before it.
 */
#include <cairo.h>

#include "picture/cairo_canvas.h"
#include "picture/map_painter.h"
#include "picture/picture_output.h"
#include "picture/raster_output.h"

namespace tavrine {

namespace {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Paints the picture on `surface` and finishes it; false when cairo failed anywhere.
bool PaintOn(cairo_surface_t* surface, const PlacementCollector& collector, PictureSize size,
             const MapView& view) {
  cairo_t* cr = cairo_create(surface);
  CairoCanvas canvas(cr);
  PaintMapPicture(canvas, collector, size, view);
  // Read before cairo_destroy, since the context may be gone afterwards.
  const bool painted = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Pending drawing must reach the pixel memory before a caller reads it directly.
  cairo_surface_flush(surface);
  return painted && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool EncodePng(const PlacementCollector& collector, PictureSize size, const MapView& view,
               std::string& bytes) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
  // Nothing is encoded after a failed painting. If the encoding itself fails, `bytes` may already
  // hold part of the PNG.
  const bool encoded =
      PaintOn(surface, collector, size, view) &&
      cairo_surface_write_to_png_stream(surface, AppendToString, &bytes) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return encoded;
}

bool RenderIntoPixels(const PlacementCollector& collector, PictureSize size, const MapView& view,
                      unsigned char* pixels, int32_t stride) {
  if (!ValidPictureSize(size) ||
      stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.width)) {
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32,
                                                                 size.width, size.height, stride);
  const bool painted = PaintOn(surface, collector, size, view);
  // The surface merely wraps the caller's pixels, so destroying it leaves them in place.
  cairo_surface_destroy(surface);
  return painted;
}

}  // namespace tavrine
