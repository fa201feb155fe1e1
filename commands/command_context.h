#pragma once

#include <functional>
#include <string>

class ConfigStore;

// Where a command's reports go: one call per line of the message list.
using MessageSink = std::function<void(const std::string& line)>;

// What every command reads besides its own inputs.
struct CommandContext {
  const ConfigStore& config;
  const std::string& moduleDirectory;  // ends in "/"
  const MessageSink& appendMessage;
};
