#include "cli/cli_messages.h"
#include "cli/map_picture.h"

bool MapPictureAvailable() {
  return false;
}

bool WriteMapPicture(const PlacementCollector&, const std::string&, std::string& errorText) {
  errorText = std::string(CliMessage::kNoPictureRenderer);
  return false;
}

void ReleaseMapPictureCaches() {}
