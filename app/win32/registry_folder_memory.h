#pragma once

#include <string>

#include "app/platform/chooser_folder.h"

namespace tavrine {

// The chooser's folder kept for the user in the registry: HKEY_CURRENT_USER\<key>, value
// "LastOpenFolder". Nothing of the tool's own settings files.
class RegistryFolderMemory : public FolderMemory {
 public:
  static constexpr wchar_t kDefaultKey[] = L"Software\\Tavrine";

  explicit RegistryFolderMemory(std::wstring key = kDefaultKey) : key_(std::move(key)) {}

  std::string Recall() const override;
  void Keep(const std::string& folder) override;

 private:
  std::wstring key_;
};

}  // namespace tavrine
