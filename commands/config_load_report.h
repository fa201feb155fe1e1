#pragma once

#include <string>
#include <vector>

#include "config/message.h"

namespace tavrine {

class ConfigStore;

// What loading the settings files tells the operator, and whether the tool can run on them.
struct ConfigLoadReport {
  std::vector<Message> lines;
  bool usable = false;
};

// One line per override line that was refused, then, when the settings cannot be used, the
// lines that say why.
ConfigLoadReport ReportConfigLoad(const ConfigStore& store);

}  // namespace tavrine
