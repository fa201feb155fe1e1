/*
 * Creates a folder, reads and writes files in it in binary mode, and deletes the whole tree on
 * destruction. Paths are kept as strings and go through NativePath at each use of the file system.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "config/file_access.h"
#include "config/temporary_folder.h"

namespace tavrine {

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  // After a failed open the first iterator already equals the end one, so a missing file reads
  // like an empty one.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempFolder::TempFolder() {
  std::optional<std::string> folder = MakeTemporaryFolder("tavrine-");
  if (!folder) throw std::runtime_error("cannot create a temp folder");
  path_ = std::move(*folder);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload reports a failed removal without throwing, which would end the process
  // from a destructor.
  std::filesystem::remove_all(NativePath(path_), ignored);
}

std::string TempFolder::WriteFile(std::string_view name, std::string_view content) const {
  const std::string path = PathOf(name);
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // A failed open shows up here too.
  if (!out) throw std::runtime_error("cannot write a test file");
  return path;
}

std::string TempFolder::ReadFile(std::string_view name) const {
  return ReadFileBytes(PathOf(name));
}

bool TempFolder::Exists(std::string_view name) const {
  return std::filesystem::exists(NativePath(PathOf(name)));
}

std::size_t TempFolder::FileCount() const {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(NativePath(path_)),
                    std::filesystem::directory_iterator()));
}

}  // namespace tavrine
