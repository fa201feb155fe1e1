#include "app/enhanced_io_base_dlg.h"

#include <iostream>
#include <utility>

#include "commands/command_messages.h"

namespace tavrine {

EnhancedIOBaseDlg::EnhancedIOBaseDlg(DialogWindow& window, const RunEnvironment& environment,
                                     MessageSink appendMessage)
    : window_(window),
      session_(environment.moduleDirectory + std::string(kDefaultsFileName),
               ConfigStore::WriteBack::kAtDestruction, environment.clock,
               std::move(appendMessage)) {}

// The override file is written back when the dialog goes. The window, and with it the message
// list, is gone by then: a failure can only be told on standard error.
EnhancedIOBaseDlg::~EnhancedIOBaseDlg() {
  if (!session_.WriteBackSettingsNow()) {
    std::cerr << CommandMessage::OverrideNotRewritten(Config()->OverridePath()) << '\n';
  }
}

}  // namespace tavrine
