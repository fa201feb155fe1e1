/*
 * Gates a file read on the path's existence and leaves filePath untouched when the check fails.
 */
#include "vehicles/existing_path.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "config/file_access.h"
#include "vehicles/vehicle_messages.h"

namespace tavrine {

bool RecordExistingPath(std::string path, std::string& filePath, std::string& errorText) {
  std::error_code error;
  // With error passed in, a failed query gives false instead of throwing, so it counts as a
  // missing file.
  if (!std::filesystem::exists(NativePath(path), error)) {
    errorText = vehicle_messages::kFileDoesNotExist;
    return false;
  }
  filePath = std::move(path);
  return true;
}

}  // namespace tavrine
