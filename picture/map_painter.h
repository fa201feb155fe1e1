#pragma once

#include <cairo.h>

#include "picture/map_transform.h"
#include "picture/placement_collector.h"

// Draws the whole map picture of `size` pixels onto a cairo context: the same calls make the PNG,
// the SVG and the window's image. False when cairo failed (its context then draws nothing more).
bool PaintMapPicture(cairo_t* cr, const PlacementCollector& collector, PictureSize size,
                     const MapView& view);
