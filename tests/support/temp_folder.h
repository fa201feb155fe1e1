#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrine {

// The bytes of the file at `path`, without line end conversion; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// A fresh folder under the system's temporary directory, removed with everything in it when the
// object goes. Files are written and read byte for byte, without line end conversion.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Ends in a separator ("/", "\\" on Windows).
  const std::string& Path() const { return path_; }
  // Path() + name; nothing is created.
  std::string PathOf(std::string_view name) const { return path_ + std::string(name); }
  // Writes `content` to Path() + name and returns that path.
  std::string WriteFile(std::string_view name, std::string_view content) const;
  // The bytes of Path() + name; empty when it cannot be read.
  std::string ReadFile(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Names directly in the folder; a leftover temporary file shows up here.
  std::size_t FileCount() const;

 private:
  std::string path_;
};

}  // namespace tavrine
