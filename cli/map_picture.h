#pragma once

#include <string>

#include "picture/placement_collector.h"

namespace tavrine {

// The map picture of a run, where this build can draw it: the renderer is an optional part, left
// out where Cairo is missing (the Windows build).

// Whether this tavrine-cli can draw the map picture.
bool MapPictureAvailable();
// The bytes of the picture of `collector`, as the window's Show Map shows it, PNG or SVG as
// `path` says; on failure errorText says why.
bool EncodeMapPicture(const PlacementCollector& collector, const std::string& path,
                      std::string& bytes, std::string& errorText);
// Writes the encoded picture to `path`, whole or not at all.
bool WriteMapPictureBytes(const std::string& bytes, const std::string& path,
                          std::string& errorText);
// Hands back the renderer's process caches; for the end of the program.
void ReleaseMapPictureCaches();

}  // namespace tavrine
