#pragma once

#include <functional>
#include <string>

#include "config/message.h"

namespace tavrine {

struct RunSettings;

// Where a command's reports go: one call per line of the message list.
using MessageSink = std::function<void(const Message& message)>;

// What every command reads besides its own inputs.
struct CommandContext {
  const RunSettings& settings;
  // The folder of the defaults file, ending in "/": the settings name their files there (the
  // spec file) and the window's output goes there. The executable's folder for the window, the
  // folder of --settings for tavrine-cli.
  const std::string& settingsFolder;
  const MessageSink& appendMessage;
};

}  // namespace tavrine
