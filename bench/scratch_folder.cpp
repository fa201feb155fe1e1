/*
 * Ties a temporary folder to an object's lifetime; when no folder can be made the constructor
 * throws, so no object exists without one.
 */
#include "bench/scratch_folder.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "config/file_access.h"
#include "config/temporary_folder.h"

namespace tavrine {

ScratchFolder::ScratchFolder() {
  std::optional<std::string> folder = MakeTemporaryFolder("tavrine-bench-");
  if (!folder) throw std::runtime_error("cannot create a folder");
  path_ = std::move(*folder);
}

ScratchFolder::~ScratchFolder() {
  // With an error code remove_all reports a failed removal without throwing, which in a destructor
  // would end the program.
  std::error_code ignored;
  std::filesystem::remove_all(NativePath(path_), ignored);
}

}  // namespace tavrine
