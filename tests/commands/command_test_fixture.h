#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "config/config_store.h"
#include "fixture_inputs.h"
#include "tests/support/pinned_clock.h"
#include "tests/support/temp_module_directory.h"

// Settings files in the module directory: the defaults file made of the given lines (each
// ending in CR LF) and an override file that changes nothing.
inline void WriteSettingsFiles(const TempModuleDirectory& directory,
                               const std::vector<std::string>& lines) {
  std::string defaults = "[PROGRAM_CONFIG_FILE_NAME] = Tavrine.overrides\r\n";
  for (const std::string& line : lines) defaults += line + "\r\n";
  directory.WriteFile("Tavrine.defaults", defaults + "[END]\r\n");
  directory.WriteFile("Tavrine.overrides", "// nothing overridden\r\n[END]\r\n");
}

// A module directory of its own, a pinned clock, settings made from given lines and the message
// list that the commands fill.
class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override { moduleDirectory_ = directory_.Path(); }

  void TearDown() override { config_.reset(); }

  // Writes the bytes exactly as given into the module directory and returns the path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    return directory_.WriteFile(name, bytes);
  }

  std::string ReadBytes(std::string_view name) const { return directory_.ReadFile(name); }

  void LoadSettings(const std::vector<std::string>& lines) {
    WriteSettingsFiles(directory_, lines);
    config_ = std::make_unique<ConfigStore>(moduleDirectory_ + "Tavrine.defaults");
    ASSERT_TRUE(config_->DefaultsLoaded());
    ASSERT_TRUE(config_->OverridesLoaded());
  }

  CommandContext Context() const { return CommandContext{*config_, moduleDirectory_, sink_}; }

  PinnedClock clock_{PinnedLocalTime()};
  TempModuleDirectory directory_;
  std::string moduleDirectory_;
  std::unique_ptr<ConfigStore> config_;
  std::vector<std::string> messages_;
  MessageSink sink_ = [this](const std::string& line) { messages_.push_back(line); };
};
