#pragma once

#include <memory>

#include "map/rgba_image.h"
#include "picture/picture_subject.h"

namespace tavrine {

// An RGBA picture as the map picture draws it beneath its marks (null for no image, or one
// without pixels).
std::shared_ptr<const MapBackground> MakeMapBackground(const RgbaImage* image);

}  // namespace tavrine
