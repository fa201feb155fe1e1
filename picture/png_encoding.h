#pragma once

#include <string>

#include "picture/picture_subject.h"

// The bytes of a PNG of `image` (ARGB32 words, premultiplied), in straight RGBA as PNG keeps it;
// empty for an image without pixels.
std::string EncodeArgbAsPng(const MapBackground& image);
