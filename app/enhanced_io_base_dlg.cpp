#include "app/enhanced_io_base_dlg.h"

#include "config/module_directory.h"

EnhancedIOBaseDlg::EnhancedIOBaseDlg(DialogWindow& window) : window_(window) {}

// Destroying the store writes the override file back.
EnhancedIOBaseDlg::~EnhancedIOBaseDlg() = default;

void EnhancedIOBaseDlg::OnInitDialog() {
  moduleDirectory_ = ModuleDirectory();
  configStore_ = std::make_unique<ConfigStore>(moduleDirectory_ + std::string(kDefaultsFileName));
}
