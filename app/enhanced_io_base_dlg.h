#pragma once

#include <memory>
#include <string>

#include "app/platform/dialog_window.h"
#include "config/config_store.h"

namespace tavrine {

// A general-purpose base dialog: owns the ConfigStore loaded from the defaults file in the
// module directory that it is given.
class EnhancedIOBaseDlg : public DialogEvents {
 public:
  EnhancedIOBaseDlg(DialogWindow& window, std::string moduleDirectory);
  ~EnhancedIOBaseDlg() override;

  void OnInitDialog() override;

  // Null before initialisation.
  const ConfigStore* Config() const { return configStore_.get(); }

 protected:
  DialogWindow& window_;
  std::unique_ptr<ConfigStore> configStore_;
  std::string moduleDirectory_;
};

}  // namespace tavrine
