/*
 * Asks the filesystem without throwing: a query that fails counts as nothing there.
 */
#include "vehicles/path_exists.h"

#include <filesystem>
#include <system_error>

bool PathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path), error);
}
