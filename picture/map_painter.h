#pragma once

#include "picture/map_transform.h"
#include "picture/picture_canvas.h"
#include "picture/placement_collector.h"

namespace tavrine {

// Draws the whole map picture of `size` pixels onto a canvas: the same calls make the PNG, the
// SVG and the window's image, whichever renderer stands behind the canvas.
void PaintMapPicture(PictureCanvas& canvas, const PlacementCollector& collector, PictureSize size,
                     const MapView& view);

}  // namespace tavrine
