#pragma once

#include <string>
#include <string_view>

namespace tavrine {

// A fresh folder under the system's temporary directory for the files a benchmark writes; it
// goes with everything in it when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Ends in a separator ("/", "\\" on Windows).
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + std::string(name); }

 private:
  std::string path_;
};

}  // namespace tavrine
