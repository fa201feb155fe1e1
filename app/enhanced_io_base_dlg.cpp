#include "app/enhanced_io_base_dlg.h"

#include <iostream>
#include <utility>

#include "commands/command_messages.h"

namespace tavrine {

EnhancedIOBaseDlg::EnhancedIOBaseDlg(DialogWindow& window, std::string moduleDirectory)
    : window_(window), moduleDirectory_(std::move(moduleDirectory)) {}

// The override file is written back when the dialog goes. The window, and with it the message
// list, is gone by then: a failure can only be told on standard error.
EnhancedIOBaseDlg::~EnhancedIOBaseDlg() {
  if (configStore_ && !configStore_->WriteBackNow()) {
    std::cerr << CommandMessage::OverrideNotRewritten(configStore_->OverridePath()) << '\n';
  }
}

void EnhancedIOBaseDlg::OnInitDialog() {
  configStore_ = std::make_unique<ConfigStore>(moduleDirectory_ + std::string(kDefaultsFileName));
}

}  // namespace tavrine
