/*
 * Picks the temporary folder and has mkdtemp create a uniquely named one inside it.
 */
#include <stdlib.h>

#include "config/temporary_folder.h"

namespace tavrine {

std::string TemporaryFilesFolder() {
  const char* base = std::getenv("TMPDIR");
  return base != nullptr && *base != '\0' ? base : "/tmp";
}

std::optional<std::string> MakeTemporaryFolder(std::string_view prefix) {
  std::string pattern = TemporaryFilesFolder() + "/" + std::string(prefix) + "XXXXXX";
  // mkdtemp overwrites the six X's in place, so pattern then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return pattern + "/";
}

}  // namespace tavrine
