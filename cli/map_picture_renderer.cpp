/*
 * Hands map pictures to the picture code in two steps, encoding into a string and then writing
 * that string to the path, so that a caller can still give up between the two.
 */
#include "cli/map_picture.h"
#include "picture/picture_caches.h"
#include "picture/picture_output.h"

namespace tavrine {

bool MapPictureAvailable() {
  return true;
}

bool EncodeMapPicture(const PlacementCollector& collector, const std::string& path,
                      std::string& bytes, std::string& errorText) {
  return EncodePicture(collector, PictureSize{}, MapView{}, path, bytes, errorText);
}

bool WriteMapPictureBytes(const std::string& bytes, const std::string& path,
                          std::string& errorText) {
  return WritePictureBytes(bytes, path, errorText);
}

void ReleaseMapPictureCaches() {
  ReleasePictureCaches();
}

}  // namespace tavrine
