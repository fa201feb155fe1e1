#include "cli/cli_messages.h"
#include "cli/map_picture.h"

namespace tavrine {

// The options refuse --picture here, so a run never asks for a picture; should one ask, it is
// told why there is none.
bool MapPictureAvailable() {
  return false;
}

bool EncodeMapPicture(const PlacementCollector&, const std::string&, std::string&,
                      std::string& errorText) {
  errorText = std::string(CliMessage::kNoPictureRenderer);
  return false;
}

bool WriteMapPictureBytes(const std::string&, const std::string&, std::string& errorText) {
  errorText = std::string(CliMessage::kNoPictureRenderer);
  return false;
}

void ReleaseMapPictureCaches() {}

}  // namespace tavrine
