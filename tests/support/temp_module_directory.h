#pragma once

#include <string>
#include <string_view>

// A fresh temporary directory that stands in as the executable's directory while it lives; it
// and everything in it go away with it.
class TempModuleDirectory {
 public:
  TempModuleDirectory();
  ~TempModuleDirectory();
  TempModuleDirectory(const TempModuleDirectory&) = delete;
  TempModuleDirectory& operator=(const TempModuleDirectory&) = delete;

  // Ends in "/".
  const std::string& Path() const { return path_; }
  // Writes `content` byte for byte to Path() + name.
  void WriteFile(std::string_view name, std::string_view content) const;
  // The bytes of Path() + name; empty when it cannot be read.
  std::string ReadFile(std::string_view name) const;
  bool Exists(std::string_view name) const;

 private:
  std::string path_;
};
