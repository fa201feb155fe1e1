#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "config/message.h"

namespace tavrine {

class ConfigStore;

// What a whole-number setting reads as when its key is missing: a value no setting means, so
// that a count of lines or a limit left out is seen as such.
inline constexpr int32_t kMissingWholeNumber = -999909;

// Where a command's reports go: one call per line of the message list.
using MessageSink = std::function<void(const Message& message)>;

// What every command reads besides its own inputs.
struct CommandContext {
  const ConfigStore& config;
  // The folder of the defaults file, ending in "/": the settings name their files there (the
  // spec file) and the window's output goes there. The executable's folder for the window, the
  // folder of --settings for tavrine-cli.
  const std::string& settingsFolder;
  const MessageSink& appendMessage;
};

}  // namespace tavrine
