#include "tests/support/temp_module_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "config/module_directory.h"

TempModuleDirectory::TempModuleDirectory() {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "tavrine-XXXXXX";
  std::string pattern = base.string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("cannot create a temp dir");
  path_ = std::string(buffer.data()) + "/";
  OverrideModuleDirectory(path_);
}

TempModuleDirectory::~TempModuleDirectory() {
  OverrideModuleDirectory(std::nullopt);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempModuleDirectory::WriteFile(std::string_view name, std::string_view content) const {
  std::ofstream out(path_ + std::string(name), std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write a test file");
}

std::string TempModuleDirectory::ReadFile(std::string_view name) const {
  std::ifstream in(path_ + std::string(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempModuleDirectory::Exists(std::string_view name) const {
  return std::filesystem::exists(path_ + std::string(name));
}
