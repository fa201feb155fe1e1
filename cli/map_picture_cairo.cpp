/*
 * Reports that map pictures can be drawn, and passes drawing and cache release to the picture
 * code, with default size and view.
 */
#include "cli/map_picture.h"
#include "picture/picture_caches.h"
#include "picture/picture_output.h"

bool MapPictureAvailable() {
  return true;
}

bool WriteMapPicture(const PlacementCollector& collector, const std::string& path,
                     std::string& errorText) {
  return WritePicture(collector, PictureSize{}, MapView{}, path, errorText);
}

void ReleaseMapPictureCaches() {
  ReleasePictureCaches();
}
