#pragma once

#include "app/platform/dialog_window.h"
#include "config/run_environment.h"
#include "session/run_session.h"

namespace tavrine {

// A general-purpose base dialog: owns the run, whose settings come from the defaults file in the
// module directory, and writes its override file back when it goes.
class EnhancedIOBaseDlg : public DialogEvents {
 public:
  // `appendMessage` is the dialog's message list; the run reports through it.
  EnhancedIOBaseDlg(DialogWindow& window, const RunEnvironment& environment,
                    MessageSink appendMessage);
  ~EnhancedIOBaseDlg() override;

  // Null before initialisation.
  const ConfigStore* Config() const { return session_.Config(); }

 protected:
  DialogWindow& window_;
  RunSession session_;
};

}  // namespace tavrine
